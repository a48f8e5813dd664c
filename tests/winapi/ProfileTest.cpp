/*
 * Checks reading and writing of INI files through the private-profile calls. The fixture writes
 * GAME.INI into a sandbox for each test, and Get reads one string from it while checking the
 * returned length; buffer limits, integers and listings are tested by calling the API directly.
 * Reads see what earlier writes in the same test left in the file, so the order of steps in the
 * writing tests matters.
 */
#include "Sandbox.h"

#include "winapi/Profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The lines are traps for the parser: a key ahead of all sections, blanks around a value,
        // a commented-out wwidth before the real one, and a second wwidth in another section.
        path = box.WriteInstallFile("GAME.INI", "top=ignored\r\n"
                                                "[Windows]\r\n"
                                                "  Title =  Vexholt in Belmor  \r\n"
                                                "; wwidth=1\r\n"
                                                "wwidth=800\r\n"
                                                "quoted=\"  a b  \"\r\n"
                                                "hex=0x10\r\n"
                                                "mixed=12abc\r\n"
                                                "negative=-5\r\n"
                                                "word=abc\r\n"
                                                "empty=\r\n"
                                                "[Other]\r\n"
                                                "wwidth=1\r\n")
                   .string();
    }
    // size may be at most 80, the room in buffer. The result must be terminated, and its length
    // equal to the count returned.
    std::string Get(const char* section, const char* key, const char* def, DWORD size = 80) {
        char buffer[80] = "untouched";
        DWORD n = GetPrivateProfileStringA(section, key, def, buffer, size, path.c_str());
        EXPECT_EQ(std::string(buffer).size(), n);
        return buffer;
    }
    Sandbox box;
    std::string path;
};

} // namespace

TEST_F(ProfileFile, StringsIgnoreCaseBlanksAndQuotesAndFallBackToTheDefault) {
    EXPECT_EQ("Vexholt in Belmor", Get("WINDOWS", "title", "x"));
    EXPECT_EQ("800", Get("windows", "WWIDTH", "x"));
    EXPECT_EQ("  a b  ", Get("Windows", "quoted", "x"));
    EXPECT_EQ("", Get("Windows", "empty", "x"));
    // Trailing blanks are cut from the default as well.
    EXPECT_EQ("dflt", Get("Windows", "missing", "dflt  "));
    EXPECT_EQ("", Get("Windows", "missing", nullptr));
    EXPECT_EQ("dflt", Get("Windows", "top", "dflt")); // before any section
    // Five bytes hold four characters and the terminator.
    EXPECT_EQ("Vexh", Get("Windows", "title", "x", 5));
    char buffer[4] = "abc";
    // With size 0 nothing is written, not even a terminator.
    EXPECT_EQ(0u, GetPrivateProfileStringA("Windows", "title", "", buffer, 0, path.c_str()));
    EXPECT_STREQ("abc", buffer);
    char missing[20];
    GetPrivateProfileStringA("Windows", "title", "fallback", missing, sizeof missing, "NOFILE.INI");
    EXPECT_STREQ("fallback", missing);
}

TEST_F(ProfileFile, IntegersAreDecimalPrefixes) {
    // Digits are read up to the first other character: 0x10 gives 0, 12abc gives 12. A present key
    // without digits gives 0; the default 77 is for the missing key only.
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"wwidth", 800}, {"hex", 0},      {"mixed", 12}, {"negative", -5},
                 {"word", 0},     {"missing", 77}, {"empty", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected,
                  static_cast<int>(GetPrivateProfileIntA("Windows", c.key, 77, path.c_str())))
            << c.key;
}

TEST_F(ProfileFile, ListsSectionsAndKeys) {
    char buffer[64];
    // A null section lists the section names, a null key the keys of a section. Each name's NUL
    // counts, the extra one that ends the list does not: 7 + 1 + 5 + 1 = 14.
    DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, path.c_str());
    EXPECT_EQ(std::string("Windows\0Other\0", 14), std::string(buffer, n));
    n = GetPrivateProfileStringA("other", nullptr, "", buffer, sizeof buffer, path.c_str());
    EXPECT_EQ(std::string("wwidth\0", 7), std::string(buffer, n));
    // A list cut short still ends in two NULs, so 6 bytes hold 4 characters and the result is size
    // - 2.
    n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, 6, path.c_str());
    EXPECT_EQ(4u, n);
    EXPECT_EQ(std::string("Wind\0\0", 6), std::string(buffer, 6));
}

TEST_F(ProfileFile, WritesSetAddAndDeleteKeysAndSections) {
    // The key is found whatever the case, and its existing spelling stays in the file, as the text
    // check below shows.
    ASSERT_TRUE(WritePrivateProfileStringA("WINDOWS", "WWIDTH", "1024", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Windows", "confirmdac", "T", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("New", "k", "v", path.c_str()));
    EXPECT_EQ("1024", Get("Windows", "wwidth", ""));
    EXPECT_EQ("T", Get("Windows", "confirmdac", ""));
    EXPECT_EQ("v", Get("new", "K", ""));
    EXPECT_EQ("1", Get("Other", "wwidth", ""));

    // A null value deletes the key; a null key further down deletes the whole section.
    ASSERT_TRUE(WritePrivateProfileStringA("Windows", "confirmdac", nullptr, path.c_str()));
    EXPECT_EQ("gone", Get("Windows", "confirmdac", "gone"));
    EXPECT_EQ("Vexholt in Belmor", Get("Windows", "title", ""));
    ASSERT_TRUE(WritePrivateProfileStringA("Other", nullptr, nullptr, path.c_str()));
    EXPECT_EQ("gone", Get("Other", "wwidth", "gone"));
    EXPECT_EQ("1024", Get("Windows", "wwidth", ""));

    std::string text = Sandbox::ReadFile(path);
    EXPECT_NE(std::string::npos, text.find("; wwidth=1\r\n")); // comments are kept
    EXPECT_NE(std::string::npos, text.find("wwidth=1024\r\n"));

    std::string fresh = (box.InstallDir() / "FRESH.INI").string();
    // Writing to a file that does not exist creates it, section header included.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "a", "1", fresh.c_str()));
    EXPECT_EQ("[S]\r\na=1\r\n", Sandbox::ReadFile(fresh));
}

// Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
// would hang the test instead of giving the default.
TEST_F(ProfileFile, APipeInPlaceOfTheFileReadsAsNoFile) {
    const std::string pipe = (box.Root() / "pipe.ini").string();
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    char buffer[16];
    EXPECT_EQ(3u, GetPrivateProfileStringA("Windows", "title", "def", buffer, sizeof buffer,
                                           pipe.c_str()));
    EXPECT_STREQ("def", buffer);
    EXPECT_EQ(7u, GetPrivateProfileIntA("Windows", "wwidth", 7, pipe.c_str()));
}

TEST_F(ProfileFile, ABatchSeesAFileThatChangesUnderIt) {
    {
        // As long as the batch lives, changes made on disk or through the API must still show in
        // the next read.
        const ProfileReadBatch batch;
        EXPECT_EQ(800u, GetPrivateProfileIntA("Windows", "wwidth", 0, path.c_str()));
        EXPECT_EQ(-5,
                  static_cast<int>(GetPrivateProfileIntA("Windows", "negative", 0, path.c_str())));
        // A file that changes is read again.
        box.WriteInstallFile("GAME.INI", "[Windows]\r\nwwidth=1024\r\n");
        EXPECT_EQ(1024u, GetPrivateProfileIntA("Windows", "wwidth", 0, path.c_str()));
        // So is one written through the profile calls.
        ASSERT_TRUE(WritePrivateProfileStringA("Windows", "wwidth", "640", path.c_str()));
        EXPECT_EQ(640u, GetPrivateProfileIntA("Windows", "wwidth", 0, path.c_str()));
    }
    // Without a batch every call reads the file as it stands.
    box.WriteInstallFile("GAME.INI", "[Windows]\r\nwwidth=1280\r\n");
    EXPECT_EQ(1280u, GetPrivateProfileIntA("Windows", "wwidth", 0, path.c_str()));
}
