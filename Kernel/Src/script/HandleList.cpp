/*
 * Keeps a doubly linked list whose nodes are memory blocks joined by handle numbers, with 0 ending
 * it at either side. The list itself holds just the first and last handles and the positions of
 * running walks. Links are read and written through NodeData, which fetches the address anew and
 * stops on a handle that cannot be a node. Insertion and removal only relink; allocating and
 * freeing the node blocks is left to the callers. Delete also moves the walks' positions, so nodes
 * can be removed during an Iteration.
 */
#include "HandleList.h"

#include "ByteOrder.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "SaveStream.h"
#include "ScriptObject.h"

namespace {

// Next, previous and key take two bytes each, at offsets 0, 2 and 4.
constexpr uint32_t kNodeBytes = 6;
constexpr uint32_t kValueOffset = 8;

} // namespace

uint8_t* HandleList::NodeData(uint16_t node) {
    const MemHandle h(node);
    if (!h.IsValid() || h.Size() < kNodeBytes)
        KernelErrorMgr::FatalAt("Script", __LINE__, "Handle %u is no list node", node);
    return static_cast<uint8_t*>(h.Pointer());
}

uint16_t HandleList::NextOf(uint16_t node) {
    return LoadU16(NodeData(node));
}
uint16_t HandleList::PrevOf(uint16_t node) {
    return LoadU16(NodeData(node) + 2);
}
uint16_t HandleList::KeyOf(uint16_t node) {
    return LoadU16(NodeData(node) + 4);
}
uint16_t HandleList::ValueOf(uint16_t node) {
    const uint8_t* data = NodeData(node);
    // A node may lack a value: a block shorter than 10 bytes reads as value 0.
    return MemHandle(node).Size() >= kValueOffset + 2 ? LoadU16(data + kValueOffset) : 0;
}
void HandleList::SetNext(uint16_t node, uint16_t next) {
    StoreU16(NodeData(node), next);
}
void HandleList::SetPrev(uint16_t node, uint16_t prev) {
    StoreU16(NodeData(node) + 2, prev);
}
void HandleList::SetKey(uint16_t node, uint16_t key) {
    StoreU16(NodeData(node) + 4, key);
}

// Position 0 is the first node. The result is 0 when the list is too short or the step limit runs
// out before n reaches 0.
uint16_t HandleList::At(uint32_t n) const {
    uint16_t node = mFirst;
    for (uint32_t steps = SuperChainLimit(); node != 0 && n != 0 && steps != 0; --n, --steps)
        node = NextOf(node);
    return n == 0 ? node : 0;
}

// The node must not be in a list already, since its links are overwritten without being unhooked.
uint16_t HandleList::AddToFront(uint16_t node, uint16_t key) {
    SetNext(node, mFirst);
    SetPrev(node, 0);
    SetKey(node, key);
    // In an empty list the new node becomes the last one as well as the first.
    if (mFirst != 0)
        SetPrev(mFirst, node);
    else
        mLast = node;
    mFirst = node;
    return node;
}

uint16_t HandleList::AddToEnd(uint16_t node, uint16_t key) {
    SetNext(node, 0);
    SetPrev(node, mLast);
    SetKey(node, key);
    if (mLast != 0)
        SetNext(mLast, node);
    else
        mFirst = node;
    mLast = node;
    return node;
}

uint16_t HandleList::AddAfter(uint16_t existing, uint16_t node, uint16_t key) {
    // Read before relinking, as the old successor is needed to set its back link or to tell that
    // the node becomes the last.
    const uint16_t next = NextOf(existing);
    SetNext(node, next);
    SetPrev(node, existing);
    SetKey(node, key);
    if (next != 0)
        SetPrev(next, node);
    else
        mLast = node;
    SetNext(existing, node);
    return node;
}

uint16_t HandleList::AddBefore(uint16_t existing, uint16_t node, uint16_t key) {
    const uint16_t prev = PrevOf(existing);
    SetNext(node, existing);
    SetPrev(node, prev);
    SetKey(node, key);
    if (prev != 0)
        SetNext(prev, node);
    else
        mFirst = node;
    SetPrev(existing, node);
    return node;
}

// Unlinks the node without freeing it or changing its own links. Returns 1 while nodes remain, 0
// when the list is now empty.
int HandleList::Delete(uint16_t node) {
    const uint16_t next = NextOf(node);
    const uint16_t prev = PrevOf(node);
    // A walk about to visit this node is sent on to its successor. Slots in use run from 1 to
    // mIterations.
    for (uint32_t i = 1; i <= mIterations; ++i)
        if (mSlots[i] == node)
            mSlots[i] = next;
    if (prev != 0)
        SetNext(prev, next);
    else
        mFirst = next;
    if (next != 0)
        SetPrev(next, prev);
    else
        mLast = prev;
    return mFirst != 0 ? 1 : 0;
}

uint16_t HandleList::FindKey(uint16_t key) const {
    uint16_t node = mFirst;
    for (uint32_t steps = SuperChainLimit(); node != 0 && steps != 0; --steps) {
        if (KeyOf(node) == key)
            return node;
        node = NextOf(node);
    }
    return 0;
}

uint16_t HandleList::DeleteKey(uint16_t key) {
    const uint16_t node = FindKey(key);
    if (node != 0)
        Delete(node);
    // The handle is returned after unlinking, so the caller can still reach the block.
    return node;
}

// Resets the list's own fields only; the node blocks stay allocated.
void HandleList::Forget() {
    mFirst = mLast = 0;
    for (uint16_t& slot : mSlots)
        slot = 0;
    mIterations = 0;
}

void HandleList::MoveToFront(uint16_t node) {
    // Unlinking first also sends a walk waiting on this node to its old successor. The node is put
    // back with key 0.
    Delete(node);
    AddToFront(node, 0);
}

void HandleList::MoveToEnd(uint16_t node) {
    Delete(node);
    AddToEnd(node, 0);
}

int32_t HandleList::SortValue(uint16_t node, int selector) const {
    const uint16_t value = ValueOf(node);
    if (selector == kSortByValue)
        return static_cast<int16_t>(value);
    return GetObjectProperty(value, selector, false);
}

// Selection sort by relinking: the best node from cursor on is moved in front of cursor. For 3, 1,
// 2 the list becomes 1, 3, 2 and then 1, 2, 3. The step limits end both loops if the links form a
// circle.
void HandleList::Sort(int selector, bool descending) {
    uint32_t steps = SuperChainLimit();
    for (uint16_t cursor = mFirst; cursor != 0 && steps != 0; --steps) {
        uint16_t best = cursor;
        int32_t bestValue = SortValue(cursor, selector);
        uint32_t inner = SuperChainLimit();
        for (uint16_t n = NextOf(cursor); n != 0 && inner != 0; n = NextOf(n), --inner) {
            const int32_t value = SortValue(n, selector);
            // The strict comparison keeps the earliest of equal nodes, so equal values stay in
            // their order.
            if (descending ? value > bestValue : value < bestValue) {
                best = n;
                bestValue = value;
            }
        }
        if (best != cursor) {
            Delete(best);
            // The moved node takes its value as its key; nodes that are not moved keep theirs.
            AddBefore(cursor, best, ValueOf(best));
        }
        // After a move this is the old cursor again, which still has to be placed; otherwise it is
        // the following node.
        cursor = NextOf(best);
    }
}

HandleList::Iteration::Iteration(HandleList& list) : mList(list), mSteps(SuperChainLimit()) {
    if (list.mIterations >= static_cast<uint32_t>(kMaxIterations))
        KernelErrorMgr::FatalAt("Script", __LINE__, "More than %d nested walks of a list",
                                kMaxIterations);
    // Slots are numbered from 1 and used as a stack, so nested walks must end in the reverse order
    // of their start.
    mSlot = static_cast<int>(++list.mIterations);
    list.mSlots[mSlot] = list.mFirst;
}

HandleList::Iteration::~Iteration() {
    mList.mSlots[mSlot] = 0;
    --mList.mIterations;
}

uint16_t HandleList::Iteration::Next() {
    const uint16_t node = mList.mSlots[mSlot];
    if (node == 0 || mSteps == 0)
        return 0;
    --mSteps;
    // The position advances before the node is handed out, so the caller may delete that node, and
    // Delete corrects the slot if the following one goes too.
    mList.mSlots[mSlot] = NextOf(node);
    return node;
}

void HandleList::SaveRestore(SaveStream* stream, int saving) {
    uint8_t fields[kFieldBytes];
    if (saving)
        StoreFields(fields);
    stream->SaveRestore(fields, kFieldBytes, saving);
    if (!saving) {
        // The restored count bounds the loop over mSlots in Delete, so one above the maximum is
        // reported here, and LoadFields takes it as 0.
        if (LoadU32(fields + 24) > static_cast<uint32_t>(kMaxIterations))
            stream->Invalid("walks of a list", LoadU32(fields + 24));
        LoadFields(fields);
    }
}

// The layout must match LoadFields: first at 0, last at 2, slot i at 4 + 2 * i (slot 3 at 10), and
// the 32-bit walk count at 24.
void HandleList::StoreFields(uint8_t* fields) const {
    StoreU16(fields, mFirst);
    StoreU16(fields + 2, mLast);
    for (int i = 0; i < kIterationSlots; ++i)
        StoreU16(fields + 4 + 2 * i, mSlots[i]);
    StoreU32(fields + 24, mIterations);
}

void HandleList::LoadFields(const uint8_t* fields) {
    mFirst = LoadU16(fields);
    mLast = LoadU16(fields + 2);
    for (int i = 0; i < kIterationSlots; ++i)
        mSlots[i] = LoadU16(fields + 4 + 2 * i);
    const uint32_t count = LoadU32(fields + 24);
    mIterations = count <= static_cast<uint32_t>(kMaxIterations) ? count : 0;
}
