// The kernel's cel source and palette host over the resource and memory managers.
#include "KernelCelSource.h"
#include "PaletteHost.h"
#include "ResourceInstall.h"
#include "Singletons.h"

#include <gtest/gtest.h>

TEST(KernelSources, ResourcesThatExistAreLoadedAndMissingOnesAreNone) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 7, "view bytes");
    set0.Add(11, 999, "palette bytes");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    KernelCelSource& source = TheKernelCelSource();

    const CelBytes view = source.GetResource(0, 7);
    ASSERT_NE(view.data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.data), view.size), "view bytes");
    EXPECT_NE(mgr.Find(0, 7), 0);
    // Missing resources and numbers outside 16 bits are none, without a prompt.
    for (int32_t number : {8, -1, 70000})
        EXPECT_EQ(source.GetResource(0, number).data, nullptr) << number;

    const uint16_t bitmap = gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, 46);
    EXPECT_EQ(source.GetBitmap(bitmap).size, 46u);
    EXPECT_EQ(source.GetBitmap(0).data, nullptr);
    gMemoryMgr->Free(bitmap);
    EXPECT_EQ(source.GetBitmap(bitmap).data, nullptr);
    source.SubmitPaletteData(view); // no palette manager: nowhere

    uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(GetPaletteHost().GetPaletteResource(999, &data, &size));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "palette bytes");
    EXPECT_FALSE(GetPaletteHost().GetPaletteResource(998, &data, &size));
}
