// The typed lists: each operation forwards to the untyped list with the type cast. The
// instances the library exports are made here.
#include "KernelList.h"

template <class T> GLListAsArray<T>::GLListAsArray() = default;
template <class T>
GLListAsArray<T>::GLListAsArray(int capacity, int delta) : KernelListAsArray(capacity, delta) {}
template <class T> GLListAsArray<T>::~GLListAsArray() = default;

// The lists hold pointers, not copies. An element must stay alive for as long as it is in a list.
template <class T> void GLListAsArray<T>::AddToFront(T* p) {
    KernelListAsArray::AddToFront(p);
}
template <class T> void GLListAsArray<T>::AddToEnd(T* p) {
    KernelListAsArray::AddToEnd(p);
}
template <class T> void GLListAsArray<T>::AddBefore(T* ref, T* p) {
    KernelListAsArray::AddBefore(ref, p);
}
template <class T> void GLListAsArray<T>::AddAfter(T* ref, T* p) {
    KernelListAsArray::AddAfter(ref, p);
}
template <class T> void GLListAsArray<T>::MoveToFront(T* p) {
    KernelListAsArray::MoveToFront(p);
}
template <class T> void GLListAsArray<T>::MoveToBack(T* p) {
    KernelListAsArray::MoveToBack(p);
}
template <class T> void GLListAsArray<T>::Remove(T* p) {
    KernelListAsArray::Remove(p);
}
template <class T> int GLListAsArray<T>::IsInList(T* p) const {
    return KernelListAsArray::IsInList(p);
}
template <class T> int GLListAsArray<T>::IndexOf(T* p, int* index) const {
    return KernelListAsArray::IndexOf(p, index);
}
template <class T> T* GLListAsArray<T>::First() const {
    // The cast from void* gives a correct pointer only if the entry went in as a T*. Under
    // multiple inheritance, an entry stored through another base type would come back with the
    // wrong address.
    return static_cast<T*>(KernelListAsArray::First());
}
template <class T> T* GLListAsArray<T>::Last() const {
    return static_cast<T*>(KernelListAsArray::Last());
}
template <class T> T* GLListAsArray<T>::At(int i) const {
    // The base class is named in full, because the plain operator would be this class's own, which
    // calls At again.
    return static_cast<T*>(KernelListAsArray::operator[](i));
}
template <class T> T* GLListAsArray<T>::operator[](int i) const {
    return At(i);
}

template <class T> GLSetAsArray<T>::GLSetAsArray() = default;
template <class T>
GLSetAsArray<T>::GLSetAsArray(int capacity, int delta) : GLListAsArray<T>(capacity, delta) {}
template <class T> GLSetAsArray<T>::~GLSetAsArray() = default;

// A pointer already in the set stays where it is; adding it to the front does not move it.
// Membership goes by the pointer passed in.
template <class T> void GLSetAsArray<T>::AddToFront(T* p) {
    // The this-> is required: the base class depends on T, so a bare IsInList would not be looked
    // up there.
    if (this->IsInList(p) == 0)
        GLListAsArray<T>::AddToFront(p);
}
template <class T> void GLSetAsArray<T>::AddToEnd(T* p) {
    if (this->IsInList(p) == 0)
        GLListAsArray<T>::AddToEnd(p);
}
template <class T> void GLSetAsArray<T>::AddBefore(T* ref, T* p) {
    // When p is already present, ref is ignored and the order does not change.
    if (this->IsInList(p) == 0)
        GLListAsArray<T>::AddBefore(ref, p);
}
template <class T> void GLSetAsArray<T>::AddAfter(T* ref, T* p) {
    if (this->IsInList(p) == 0)
        GLListAsArray<T>::AddAfter(ref, p);
}
template <class T> void GLSetAsArray<T>::Remove(T* p) {
    GLListAsArray<T>::Remove(p);
}

// The template bodies are in this source file, so other files can link only against the instances
// listed here. A new element type needs its own line, and a second one if it is also used as a
// set.
template class GLListAsArray<GLScreenItem>;
template class GLListAsArray<GLObject>;
template class GLListAsArray<GLTarget>;
template class GLListAsArray<AbsGLPlane>;
template class GLListAsArray<GLCel>;
template class GLListAsArray<GLNarrator>;
template class GLListAsArray<GLPoint>;
// Entries are pointers to unsigned short, not the numbers themselves.
template class GLListAsArray<unsigned short>;
template class GLSetAsArray<GLScreenItem>;
template class GLSetAsArray<GLObject>;
template class GLSetAsArray<GLTarget>;
template class GLSetAsArray<AbsGLPlane>;
template class GLSetAsArray<GLCel>;
template class GLSetAsArray<GLNarrator>;
