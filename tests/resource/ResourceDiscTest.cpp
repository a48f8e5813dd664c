// Disc changes between fake disc folders, the disc probe on the virtual clock, and the
// language switch of maps and speech volume.
#include "HostProbes.h"
#include "ResVolume.h"
#include "ResourceInstall.h"

#include "winapi/HostClock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A disc in a folder: its VERSION file and volume set n with one view.
void WriteDisc(ResourceInstall& install, const std::string& folder, int disc, uint16_t view,
               const std::string& data) {
    install.Write(folder + "/VERSION", "1.0");
    ResVolumeWriter set;
    set.Add(0, view, data);
    install.WriteVolumeSet(disc, set, folder);
}

} // namespace

TEST(ResourceDiscs, AChangeOfDiscReopensTheVolumesOfTheNewOne) {
    ResourceInstall install;
    install.SetKey("CD:", {"D"});
    install.SetKey("discID", {"D:\\CDROM\\RESZIL.001"});
    install.SetKey("resMap", {"CD:\\CDROM"});
    WriteDisc(install, "CDROM", 1, 1, "disc one");
    WriteDisc(install, "DISC2", 2, 2, "disc two");
    ResourceMgr& mgr = install.Start();
    EXPECT_EQ(mgr.DiscDrives(), "D");
    EXPECT_EQ(mgr.DiscOfDrive(0), 1);
    EXPECT_EQ(mgr.CurrentDriveLetter(), 'D');
    EXPECT_EQ(install.Bytes(mgr.Get(0, 1, 0)), "disc one");

    // The other disc goes into the drive.
    fs::rename(install.Path("CDROM"), install.Path("DISC1"));
    fs::rename(install.Path("DISC2"), install.Path("CDROM"));
    mgr.ChangeDisc(2);
    EXPECT_EQ(mgr.DiscOfDrive(0), 2);
    EXPECT_EQ(install.Bytes(mgr.Get(0, 2, 0)), "disc two");

    // The disc already in the drive, its map loaded: nothing is opened again (a reopen
    // would fail without the map file).
    fs::remove(install.Path("CDROM/RESMAP.002"));
    mgr.ChangeDisc(2);
    EXPECT_TRUE(ResVolumes::Get().MainMap().Loaded());

    // No disc at all: the probe gives up after 480 ticks of the virtual clock.
    fs::rename(install.Path("CDROM"), install.Path("DISC2"));
    const DWORD before = timeGetTime();
    mgr.ChangeDisc(1);
    EXPECT_GE(timeGetTime() - before, 8000u);
    EXPECT_EQ(mgr.DiscOfDrive(0), -1);
    mgr.ChangeDisc(0); // outside 1..99: nothing
    mgr.ChangeDisc(100);
    EXPECT_EQ(mgr.DiscOfDrive(0), -1);
}

TEST(ResourceDiscs, WithoutADiscPathSetZeroIsOpened) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 5, "set zero");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    EXPECT_TRUE(mgr.DiscDrives().empty());
    EXPECT_EQ(mgr.ProbeDisc(), -1);
    EXPECT_EQ(mgr.CurrentDriveLetter(), 0);
    EXPECT_EQ(install.Bytes(mgr.Get(0, 5, 0)), "set zero");
}

TEST(ResourceLanguages, SetLanguageSwitchesMapsAndSpeech) {
    ResourceInstall install;
    install.SetKey("resAud", {"AUDIO"});
    ResVolumeWriter set0;
    set0.Add(16, 100, "volume map");
    install.WriteVolumeSet(0, set0);
    for (const char* language : {"EN", "DE"}) {
        install.Write(std::string("AUDIO/") + language + "/RESOURCE.AUD", "speech");
        install.Write(std::string("AUDIO/") + language + "/100.map",
                      PatchFileBytes(16, std::string(language) + " map"));
    }
    ResourceMgr& mgr = install.Start();
    ResVolumes& vols = ResVolumes::Get();
    const int defaultSpeech = vols.SpeechVolume();
    EXPECT_EQ(install.Bytes(mgr.Get(16, 100, 0)), "volume map");

    EXPECT_EQ(mgr.SetLanguage("EN"), 1);
    EXPECT_EQ(mgr.LanguageFolder(), "AUDIO\\EN");
    const int english = vols.SpeechVolume();
    EXPECT_GE(english, 0);
    EXPECT_EQ(install.Bytes(mgr.Get(16, 100, 0)), "EN map");

    EXPECT_EQ(mgr.SetLanguage("DE"), 1);
    EXPECT_EQ(install.Bytes(mgr.Get(16, 100, 0)), "DE map");
    EXPECT_NE(vols.SpeechVolume(), english);
    EXPECT_FALSE(DescriptorIsOpen(english)); // the old language's volume is closed

    EXPECT_EQ(mgr.SetLanguage("XX"), 0); // no such speech volume: the language stays
    EXPECT_EQ(mgr.LanguageFolder(), "AUDIO\\DE");
    EXPECT_EQ(mgr.Count(16), 0);
    EXPECT_EQ(install.Bytes(mgr.Get(16, 100, 0)), "DE map");

    EXPECT_EQ(mgr.SetLanguage(""), 1);
    EXPECT_TRUE(mgr.LanguageFolder().empty());
    EXPECT_EQ(vols.SpeechVolume(), defaultSpeech);
    EXPECT_EQ(install.Bytes(mgr.Get(16, 100, 0)), "volume map");
    EXPECT_EQ(mgr.SetLanguage(""), 1); // nothing selected: only the maps go
    EXPECT_EQ(mgr.Count(16), 0);
    EXPECT_EQ(vols.SpeechVolume(), defaultSpeech);
}
