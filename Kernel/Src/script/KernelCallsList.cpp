// The List kernel function: kernel lists are List blocks that hold a HandleList's fields
// from byte 4; their nodes are Kernel_List_Node blocks of five words (next, previous, key,
// a word not written, value). Each operation reads the fields from the block and writes
// them back, since the block moves while sends run.
#include "ByteOrder.h"
#include "HandleList.h"
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelErrorMgr.h"
#include "KernelTable.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PMachine.h"
#include "ScriptObject.h"
#include "Singletons.h"

namespace {

// The layout in bytes is next at 0, previous at 2, key at 4 and value at 8; nothing here writes
// the word at 6 after the node is cleared.
constexpr uint32_t kNodeBytes = 10;
constexpr uint32_t kNodeKey = 4;
constexpr uint32_t kNodeValue = 8;
// A 32-bit count of the iterations now running on the list. The 16-bit slots start at field byte 4
// and are used from number 1, so slot 1 lies at field byte 6 and slot 9 ends where this count
// begins.
constexpr uint32_t kIterationCount = HandleList::kListFieldsOffset + 24;
constexpr uint32_t kSlots = HandleList::kListFieldsOffset + 4;

// The values are the script's argument 1 and also index the name tables in ListOperation and
// KList, so an entry cannot be moved or inserted without changing those too.
enum ListFunction {
    kLNew,
    kLDispose,
    kLNewNode,
    kLFirstNode,
    kLLastNode,
    kLEmpty,
    kLNextNode,
    kLPrevNode,
    kLNodeValue,
    kLAddAfter,
    kLAddToFront,
    kLAddToEnd,
    kLAddBefore,
    kLMoveToFront,
    kLMoveToEnd,
    kLFindKey,
    kLDeleteKey,
    kLAt,
    kLIndexOf,
    kLEachElementDo,
    kLFirstTrue,
    kLAllTrue,
    kLSort,
};

// The size test matters as much as the type: the fields, slots and count are read at fixed
// offsets, and a shorter List block would be read past its end.
bool IsList(uint16_t list) {
    const MemHandle h(list);
    return list != 0 && h.IsValid() && h.Type() == MemType::List &&
           h.Size() >= HandleList::kListBlockBytes;
}

bool IsNode(uint16_t node) {
    const MemHandle h(node);
    return node != 0 && h.IsValid() && h.Type() == MemType::Kernel_List_Node &&
           h.Size() >= kNodeBytes;
}

// The address holds only until the block moves, so callers fetch it again for each access and keep
// the handle instead.
uint8_t* Bytes(uint16_t handle) {
    return static_cast<uint8_t*>(MemHandle(handle).Pointer());
}

// Alert 126 with the operation's name; the answer is 0.
void Refuse(const char* name) {
    KernelErrorMgr::AlertNumAt("Kcall", __LINE__, kAlertNotAList, name);
    SetAcc(0);
}

// A list's fields held for one operation and written back at its end.
class ListFields {
public:
    // The handle must already have passed IsList, since the fields are copied out of the block
    // unchecked.
    explicit ListFields(uint16_t list) : mList(list) {
        mFields.LoadFields(Bytes(list) + HandleList::kListFieldsOffset);
    }
    // The block is tested again because it may have gone since the constructor ran. The held copy
    // replaces the fields in the block, so an object of this class must not live across a send
    // that could change the list. A temporary, as in ListFields(list)->First(), writes back at the
    // end of its full expression.
    ~ListFields() {
        if (IsList(mList))
            mFields.StoreFields(Bytes(mList) + HandleList::kListFieldsOffset);
    }
    ListFields(const ListFields&) = delete;
    ListFields& operator=(const ListFields&) = delete;
    HandleList* operator->() { return &mFields; }

private:
    uint16_t mList;
    HandleList mFields;
};

// The node must have passed IsNode; offset is one of the byte offsets of the node layout.
uint16_t NodeWord(uint16_t node, uint32_t offset) {
    return LoadU16(Bytes(node) + offset);
}

// Reads the next link before freeing a node, since the block is gone afterwards. The walk ends at
// a handle that is no node, and the step limit bounds a damaged chain. The list's own fields still
// name the freed nodes, so the list has to be freed next.
void FreeNodes(uint16_t list) {
    uint16_t node = ListFields(list)->First();
    for (uint32_t steps = SuperChainLimit(); IsNode(node) && steps != 0; --steps) {
        const uint16_t next = NodeWord(node, 0);
        gMemoryMgr->Free(node);
        node = next;
    }
}

// Both links start at 0, so the node belongs to no list until an add operation links it.
uint16_t NewNode(uint16_t value, uint16_t key) {
    const uint16_t node = gMemoryMgr->Alloc(MemType::Kernel_List_Node | kMemMovable, kNodeBytes);
    MemHandle(node).Clear();
    StoreU16(Bytes(node) + kNodeKey, key);
    StoreU16(Bytes(node) + kNodeValue, value);
    return node;
}

// The element iterations: the message (selector argument 3, the arguments from 4 on) is
// sent to each node's value, self being the value; the node after it is kept in the
// list's iteration slot, so the receiver may delete nodes. The list and the slot are read
// again after each send: a list that is gone, or a slot that holds no node, ends it.
void Iterate(uint16_t* args, int function, const char* name) {
    const uint16_t list = KernelArg(args, 2);
    if (!IsList(list))
        return Refuse(name);
    const int argc = KernelArgCount(args);
    // Without a selector there is nothing to send; this answers 0 without an alert.
    if (argc < 3) {
        SetAcc(0);
        return;
    }
    // A receiver may iterate the same list again, so each nesting level takes its own slot. With
    // depth 0 this run uses slot 1 and a nested one slot 2; when the slots are used up the call is
    // refused.
    const uint32_t depth = LoadU32(Bytes(list) + kIterationCount);
    if (depth >= static_cast<uint32_t>(HandleList::kMaxIterations))
        return Refuse(name);
    const uint32_t slot = depth + 1;
    StoreU32(Bytes(list) + kIterationCount, slot);
    const uint32_t slotAt = kSlots + 2 * slot;

    const uint16_t selector = KernelArg(args, 3);
    // The function, the list and the selector are not passed on: a call with 5 arguments gives
    // count 2 and a frame of 2 * 2 + 4 = 8 bytes.
    const uint16_t count = static_cast<uint16_t>(argc - 3);
    const uint32_t frame = 2 * count + 4;
    PMachine::Registers& r = PMachine::Regs();
    const uint16_t savedSelf = r.self;
    // An empty list therefore answers 1 for AllTrue and 0 for FirstTrue.
    int32_t result = function == kLAllTrue ? 1 : 0;
    uint16_t node = ListFields(list)->First();
    for (uint32_t steps = SuperChainLimit(); IsNode(node) && steps != 0; --steps) {
        StoreU16(Bytes(list) + slotAt, NodeWord(node, 0));
        const uint16_t value = NodeWord(node, kNodeValue);
        r.self = value;
        PMachine::PushMessage(selector, count, args + 4);
        PMachine::SendFrame(value, frame);
        const int32_t answer = KernelAccumulator();
        if (function == kLFirstTrue && answer != 0) {
            result = value;
            break;
        }
        if (function == kLAllTrue && answer == 0) {
            result = 0;
            break;
        }
        // This follows the two early exits, so an answer already decided stands even if the
        // receiver disposed of the list.
        if (!IsList(list))
            break;
        node = LoadU16(Bytes(list) + slotAt);
    }
    r.self = savedSelf;
    if (IsList(list)) {
        StoreU16(Bytes(list) + slotAt, 0);
        // Set from the slot taken at the start rather than counted down, which puts back the depth
        // found on entry.
        StoreU32(Bytes(list) + kIterationCount, slot - 1);
    }
    // ListEachElementDo leaves the accumulator as the last send left it.
    if (function != kLEachElementDo)
        SetAcc(result);
}

// The operations on a list that need one: the list handle in argument 2.
void ListOperation(uint16_t* args, int function) {
    const uint16_t list = KernelArg(args, 2);
    // Indexed by the function code, so the order must follow ListFunction.
    static const char* const kNames[] = {
        "",          "DisposeList", "",           "FirstNode",
        "LastNode",  "EmptyList",   "",           "",
        "",          "AddAfter",    "AddToFront", "AddToEnd",
        "AddBefore", "MoveToFront", "MoveToEnd",  "FindKey",
        "DeleteKey", "ListAt",      "IndexOf",    "ListEachElementDo",
        "FirstTrue", "AllTrue",     "Sort"};
    const char* name = kNames[function];
    if (!IsList(list))
        return Refuse(name);
    // Node arguments must be nodes.
    const auto nodes = [&](int first, int last) {
        for (int k = first; k <= last; ++k)
            if (!IsNode(KernelArg(args, k)))
                return false;
        return true;
    };
    switch (function) {
    case kLDispose:
        // The nodes go first because they can be reached only through the list's fields.
        FreeNodes(list);
        gMemoryMgr->Free(list);
        return;
    case kLFirstNode:
        return SetAcc(ListFields(list)->First());
    case kLLastNode:
        return SetAcc(ListFields(list)->Last());
    case kLEmpty:
        return SetAcc(ListFields(list)->IsEmpty() ? 1 : 0);
    case kLAddAfter:
    case kLAddBefore: {
        if (!nodes(3, 4))
            return Refuse(name);
        const uint16_t existing = KernelArg(args, 3), node = KernelArg(args, 4);
        // A call that leaves out argument 5 keys the node by its value.
        const uint16_t key = KernelArg(args, 5, NodeWord(node, kNodeValue));
        ListFields fields(list);
        if (function == kLAddAfter)
            fields->AddAfter(existing, node, key);
        else
            fields->AddBefore(existing, node, key);
        return SetAcc(node);
    }
    case kLAddToFront:
    case kLAddToEnd: {
        if (!nodes(3, 3))
            return Refuse(name);
        const uint16_t node = KernelArg(args, 3);
        const uint16_t key = KernelArg(args, 4, NodeWord(node, kNodeValue));
        ListFields fields(list);
        if (function == kLAddToFront)
            fields->AddToFront(node, key);
        else
            fields->AddToEnd(node, key);
        return SetAcc(node);
    }
    case kLMoveToFront:
    case kLMoveToEnd: {
        if (!nodes(3, 3))
            return Refuse(name);
        ListFields fields(list);
        if (function == kLMoveToFront)
            fields->MoveToFront(KernelArg(args, 3));
        else
            fields->MoveToEnd(KernelArg(args, 3));
        return;
    }
    case kLFindKey:
        return SetAcc(ListFields(list)->FindKey(KernelArg(args, 3)));
    case kLDeleteKey: {
        // The inner scope writes the list's fields back before the node they no longer hold is
        // freed.
        uint16_t node;
        {
            ListFields fields(list);
            node = fields->DeleteKey(KernelArg(args, 3));
        }
        if (IsNode(node))
            gMemoryMgr->Free(node);
        // Tests the saved handle number, not the block, which has been freed by now.
        return SetAcc(node != 0 ? 1 : 0);
    }
    case kLAt: {
        const uint16_t node = ListFields(list)->At(KernelArg(args, 3));
        // A position without a node answers 0, the same as a node whose value is 0.
        return SetAcc(IsNode(node) ? NodeWord(node, kNodeValue) : 0);
    }
    // Compares values, not keys, and counts from 0: looking for 9 among the values 7, 9, 9 answers
    // 1, the first match. No match answers -1.
    case kLIndexOf: {
        const uint16_t value = KernelArg(args, 3);
        uint16_t node = ListFields(list)->First();
        int32_t index = 0;
        for (uint32_t steps = SuperChainLimit(); IsNode(node) && steps != 0; --steps, ++index) {
            if (NodeWord(node, kNodeValue) == value)
                return SetAcc(index);
            node = NodeWord(node, 0);
        }
        return SetAcc(-1);
    }
    case kLEachElementDo:
    case kLFirstTrue:
    case kLAllTrue:
        return Iterate(args, function, name);
    case kLSort:
        ListFields(list)->Sort(SignedArg(args, 3), KernelArg(args, 4) != 0);
        return;
    default:
        return;
    }
}

} // namespace

void KList(uint16_t* args) {
    const int function = KernelArg(args, 1);
    switch (function) {
    case kLNew: {
        const uint16_t list =
            gMemoryMgr->Alloc(MemType::List | kMemMovable, HandleList::kListBlockBytes);
        // Clearing the block sets the iteration count to 0, which Iterate relies on for a new
        // list.
        MemHandle(list).Clear();
        return SetAcc(list);
    }
    case kLNewNode: {
        const uint16_t value = KernelArg(args, 2);
        return SetAcc(NewNode(value, KernelArg(args, 3, value)));
    }
    // These work on a node alone, so they check the node and need no list. The name is found by
    // distance from kLNextNode, which requires the three codes to stay adjacent.
    case kLNextNode:
    case kLPrevNode:
    case kLNodeValue: {
        static const char* const kNames[] = {"NextNode", "PrevNode", "NodeValue"};
        const uint16_t node = KernelArg(args, 2);
        if (!IsNode(node))
            return Refuse(kNames[function - kLNextNode]);
        const uint32_t offset = function == kLNextNode   ? 0
                                : function == kLPrevNode ? 2
                                                         : kNodeValue;
        return SetAcc(NodeWord(node, offset));
    }
    // A code outside the table does nothing and leaves the accumulator alone.
    default:
        if (function < kListFunctionCount)
            ListOperation(args, function);
        return;
    }
}
