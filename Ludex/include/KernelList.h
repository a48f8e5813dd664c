// The library's collections: a growable array of non-null pointers that does not own what
// they point to, and its typed forms, the ordered list GLListAsArray<T> and the list
// without duplicates GLSetAsArray<T>. Searches are linear; walks of a list re-read its
// count at every step, so an entry may leave the list or add entries while it is walked.
#pragma once

#include "GLExport.h"

class GL_EXPORT KernelListAsArray {
public:
    // An empty list of capacity 0; it grows on the first insertion.
    KernelListAsArray() = default;
    KernelListAsArray(int capacity, int delta);
    KernelListAsArray(const KernelListAsArray&) = delete;
    KernelListAsArray& operator=(const KernelListAsArray&) = delete;
    // Frees the array only; the entries are not touched.
    virtual ~KernelListAsArray();

    // Empties the list and gives it an array of capacity slots (a negative capacity counts
    // as 0); the array grows by delta slots when full (by 1 when delta is 0 or below).
    void Init(int capacity, int delta);

    int NumElements() const { return mCount; }
    int IsEmpty() const { return mCount == 0 ? 1 : 0; }
    // Index reads are not range-checked: callers test NumElements or IsEmpty first.
    void* First() const { return mItems[0]; }
    void* Last() const { return mItems[mCount - 1]; }
    void* operator[](int i) const { return mItems[i]; }

    void AddToFront(void* p);
    void AddToEnd(void* p);
    // Insert at ref's index (before) or behind it (after); nothing when ref is absent.
    void AddBefore(void* ref, void* p);
    void AddAfter(void* ref, void* p);
    void MoveToFront(void* p);
    void MoveToBack(void* p);
    // Exactly one entry leaves the list; nothing when p is absent.
    void Remove(void* p);
    void RemoveAt(int i);
    void Flush();
    // 1 and the index on a hit; 0 and 0x7FFFFFFF on a miss.
    int IndexOf(void* p, int* index) const;
    int IsInList(void* p) const;

    int Capacity() const { return mCapacity; }

    GL_ALLOCATION_OPERATORS

protected:
    void** mItems = nullptr;
    int mCapacity = 0;
    int mCount = 0;
    int mDelta = 0;

private:
    static constexpr int kNotFound = 0x7FFFFFFF;

    void GrowArray();
    // Each makes room for one more entry (growing when full); false when it cannot grow.
    bool MakeSpaceInFront();
    bool MakeSpaceInBack();
    bool MakeSpaceAt(int i);
    int RemoveNulls();
};

template <class T> class GL_EXPORT GLListAsArray : public KernelListAsArray {
public:
    GLListAsArray();
    GLListAsArray(int capacity, int delta);
    ~GLListAsArray() override;

    void AddToFront(T* p);
    void AddToEnd(T* p);
    void AddBefore(T* ref, T* p);
    void AddAfter(T* ref, T* p);
    void MoveToFront(T* p);
    void MoveToBack(T* p);
    void Remove(T* p);
    int IsInList(T* p) const;
    int IndexOf(T* p, int* index) const;
    T* First() const;
    T* Last() const;
    T* At(int i) const;
    T* operator[](int i) const;
};

template <class T> class GL_EXPORT GLSetAsArray : public GLListAsArray<T> {
public:
    GLSetAsArray();
    GLSetAsArray(int capacity, int delta);
    ~GLSetAsArray() override;

    // Each adds p only when p is not in the set yet.
    void AddToFront(T* p);
    void AddToEnd(T* p);
    void AddBefore(T* ref, T* p);
    void AddAfter(T* ref, T* p);
    void Remove(T* p);
};

// The instances the library exports.
extern template class GLListAsArray<GLScreenItem>;
extern template class GLListAsArray<GLObject>;
extern template class GLListAsArray<GLTarget>;
extern template class GLListAsArray<AbsGLPlane>;
extern template class GLListAsArray<GLCel>;
extern template class GLListAsArray<GLNarrator>;
extern template class GLListAsArray<GLPoint>;
extern template class GLListAsArray<unsigned short>;
extern template class GLSetAsArray<GLScreenItem>;
extern template class GLSetAsArray<GLObject>;
extern template class GLSetAsArray<GLTarget>;
extern template class GLSetAsArray<AbsGLPlane>;
extern template class GLSetAsArray<GLCel>;
extern template class GLSetAsArray<GLNarrator>;
