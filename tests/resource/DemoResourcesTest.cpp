// The demo installation's resources are found with the demo configuration.
#include "DemoResources.h"
#include "ResTestFiles.h"

// Writes the demo resources into a sandbox, loads the source tree's RESOURCE.WIN as configuration
// and checks that every written resource is found with its bytes and the expected source. The
// configuration must be global before the patch folders are scanned and volume 0 is opened.
class DemoResources : public ResFilesTest {};

TEST_F(DemoResources, EveryResourceIsFoundWithTheDemoConfiguration) {
    std::vector<DemoResource> written;
    std::string error;
    ASSERT_TRUE(WriteDemoResources(box.InstallDir(), &written, &error)) << error;
    box.WriteInstallFile("RESOURCE.WIN",
                         Sandbox::ReadFile(std::string(BELMOR_SOURCE_DIR) + "/data/RESOURCE.WIN"));
    config.reset(new ("ResTest", __LINE__) Config());
    config->ReadFile("RESOURCE.WIN");
    gConfig = config.get();
    ResVolumes& v = ResVolumes::Get();
    v.ScanPatchDirs();
    ASSERT_TRUE(v.OpenVolume(0));
    int stored = 0, packed = 0;
    for (const DemoResource& r : written) {
        SCOPED_TRACE(testing::Message() << r.type << "-" << r.number << " " << r.name);
        const Found f = Load(r.type, r.number, r.name);
        ASSERT_GE(f.fd, 0);
        EXPECT_EQ(f.source, r.patch ? (r.name.empty() ? ResSource::kPatch : ResSource::kPatch36)
                                    : ResSource::kResVol);
        EXPECT_TRUE(f.bytes == r.data);
        // Volume entries are counted by form, so the test fails if the demo set no longer holds
        // both stored and packed ones.
        if (!r.patch)
            ++(f.entry.Stored() ? stored : packed);
    }
    EXPECT_GE(stored, 1);
    EXPECT_GE(packed, 1);
}
