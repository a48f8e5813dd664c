// The script machine's sections of a kernel save: the class table's handle and count,
// the lists, and the code read again after a restore.
#include "ScriptFixture.h"

#include "BufferStream.h"
#include "ByteOrder.h"
#include "MemHandle.h"
#include "ScriptRecord.h"

TEST_F(ScriptTest, TheSaversMoveTheTableAndReloadTheCode) {
    ScriptWriter w;
    w.AddObject(ScriptObjectImage::Class(0));
    const int text = w.AddText("t");
    w.Code(std::string(4, '\0')).CodeRef(0, {ScriptRef::Kind::kText, text});
    WriteScript(5, w);
    Start({5});
    GetClass(0);
    const uint16_t record = FindScript(5);
    ScriptRecord r(record);
    const uint16_t textHandle = LoadU16(static_cast<uint8_t*>(MemHandle(r.Code()).Pointer()));

    BufferStream stream;
    TheScriptSaver().Visit(&KernelObject::SaveRestore, &stream, 1);
    // The script list's fields, then the table's handle and count.
    ASSERT_EQ(HandleList::kFieldBytes + 6, stream.bytes.size());
    EXPECT_EQ(record, LoadU16(stream.bytes.data()));
    EXPECT_EQ(ClassTable::Handle(), LoadU16(stream.bytes.data() + HandleList::kFieldBytes));
    EXPECT_EQ(1u, LoadU32(stream.bytes.data() + HandleList::kFieldBytes + 2));

    // After a restore the code blocks are gone and are read again.
    Memory().Free(r.Code());
    TheScriptSaver().Visit(&KernelObject::SaveRestore, &stream, 0);
    TheScriptSaver().Visit(&KernelObject::EndSaveRestore, &stream, 0);
    ASSERT_EQ(MemType::Code, MemHandle(r.Code()).Type());
    EXPECT_EQ(textHandle, LoadU16(static_cast<uint8_t*>(MemHandle(r.Code()).Pointer())));

    // A class count the table's block can't hold is refused.
    StoreU32(stream.bytes.data() + HandleList::kFieldBytes + 2, 1000);
    stream.at = 0;
    EXPECT_FATAL(TheScriptSaver().Visit(&KernelObject::SaveRestore, &stream, 0), 255,
                 "class count 1000");
    EXPECT_EQ(1u, ClassTable::Count()) << "the table stays as it was";

    BufferStream lists;
    TheClassTableSaver().Visit(&KernelObject::SaveRestore, &lists, 1);
    EXPECT_EQ(HandleList::kFieldBytes, lists.bytes.size());
}
