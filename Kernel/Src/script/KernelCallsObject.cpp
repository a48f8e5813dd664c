// Object and script kernel functions: ScriptID, DisposeScript, Clone, DisposeClone,
// RespondsTo, FindSelector and FindClass.
#include "ClassTable.h"
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelErrorMgr.h"
#include "Script.h"
#include "ScriptObject.h"
#include "SelectorTable.h"

#include <string>

// Reads the script's arguments, hands the work to the object, script and selector tables and puts
// the answer, where there is one, in the accumulator; only the dispose functions and the cloning
// add rules of their own.
void KScriptID(uint16_t* args) {
    SetAcc(GetDispatchAddress(KernelArg(args, 1), KernelArg(args, 2)));
}

void KDisposeScript(uint16_t* args) {
    const uint16_t number = KernelArg(args, 1);
    // Set before the checks below, so the second argument becomes the accumulator even when
    // nothing is disposed.
    if (KernelArgCount(args) == 2)
        SetAcc(SignedArg(args, 2));
    // Script 0 holds the game object and the globals: it stays while the game runs.
    if (number == 0) {
        KernelErrorMgr::Alert("DisposeScript: script 0 can't be disposed");
        return;
    }
    const uint16_t record = FindScript(number);
    if (record != 0)
        DisposeScriptRecord(record, true);
}

void KClone(uint16_t* args) {
    const uint16_t clone = CloneObject(KernelArg(args, 1));
    SetAcc(clone);
    // Selector and value pairs follow the object: five arguments make (5 - 1) / 2 = 2 pairs, and a
    // last selector without a value is dropped.
    const int pairs = (KernelArgCount(args) - 1) / 2;
    for (int i = 0; i < pairs; ++i)
        ScriptObject::Of(clone).SetProperty(KernelArg(args, 2 + 2 * i), KernelArg(args, 3 + 2 * i),
                                            true);
}

void KDisposeClone(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    const uint16_t info = ScriptObject::Of(object).Info();
    // Objects that are no clones, and clones marked not disposable, stay in place without an
    // error.
    if ((info & kInfoClone) != 0 && (info & kInfoNotDisposable) == 0)
        DisposeObject(object);
}

void KRespondsTo(uint16_t* args) {
    SetAcc(ScriptObject::Of(KernelArg(args, 1)).RespondsTo(KernelArg(args, 2)));
}

void KFindSelector(uint16_t* args) {
    SetAcc(FindSelector(std::string(ScriptText(KernelArg(args, 1)))));
}

void KFindClass(uint16_t* args) {
    SetAcc(FindClass(std::string(ScriptText(KernelArg(args, 1)))));
}
