// The settings store and its file.
#include "platform/settings.h"
#include "support/game_record.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SettingsTest : ::testing::Test {
    std::string dir = temp_folder();
    std::string file = dir + "/igo/igo.conf";
    void TearDown() override { pf_settings_open(nullptr); }
    void seed(const std::string& text) {
        mkdir((dir + "/igo").c_str(), 0777);
        write_bytes(file, text);
    }
};

TEST_F(SettingsTest, ReadsAHandWrittenFile) {
    seed("; my engines\n"
         "[General]\n"
         "top = 7\n"
         "\n"
         "[engines]\n"
         "size=2\n"
         "1\\name=GNU Go\n"
         "1\\command=gnugo --mode gtp --level 10\n"
         "2\\name = \"  spaced, quoted \\\"name\\\"  \"\n"
         "2\\command=engine --opts a,b\n"
         "[window]\r\n"
         "width=700\r\n");
    pf_settings_open(file.c_str());
    EXPECT_EQ(pf_settings_take_damage(), "");
    EXPECT_EQ(pf_settings_get_int("top"), 7);
    ASSERT_EQ(pf_settings_array_size("engines"), 2);
    EXPECT_EQ(pf_settings_array_get("engines", 1, "name"), "GNU Go");
    EXPECT_EQ(pf_settings_array_get("engines", 1, "command"), "gnugo --mode gtp --level 10");
    EXPECT_EQ(pf_settings_array_get("engines", 2, "name"), "  spaced, quoted \"name\"  ");
    EXPECT_EQ(pf_settings_array_get("engines", 2, "command"), "engine --opts a,b");
    EXPECT_EQ(pf_settings_get_int("window/width"), 700);
    EXPECT_EQ(pf_settings_get_string("window/height", "none"), "none");
}

TEST_F(SettingsTest, ValuesSurviveTheFile) {
    const char* values[] = {"",
                            "plain words",
                            " lead",
                            "trail ",
                            "a,b;c=d",
                            "\"quoted\"",
                            "back\\slash",
                            "two\nlines\t",
                            "@at",
                            "@@two",
                            "碁天丸長男",
                            ("\x01"
                             "1f"),
                            "100"};
    pf_settings_open(file.c_str());
    for (int i = 0; i < int(std::size(values)); i++)
        pf_settings_array_set("list", i + 1, "v", values[i]);
    pf_settings_set_int("n/neg", -42);
    ASSERT_EQ(pf_settings_sync(), 1);
    pf_settings_open(file.c_str());
    for (int i = 0; i < int(std::size(values)); i++)
        EXPECT_EQ(pf_settings_array_get("list", i + 1, "v", "missing"), values[i]) << i;
    EXPECT_EQ(pf_settings_get_int("n/neg"), -42);
    EXPECT_EQ(pf_settings_take_damage(), "");
}

TEST_F(SettingsTest, NumbersThatAreNotNumbersGiveTheDefault) {
    pf_settings_load_text("[n]\na=12x\nb=\nc=99999999999\nd= -3 \n");
    EXPECT_EQ(pf_settings_get_int("n/a", 5), 5);
    EXPECT_EQ(pf_settings_get_int("n/b", 5), 5);
    EXPECT_EQ(pf_settings_get_int("n/c", 5), 5);
    EXPECT_EQ(pf_settings_get_int("n/d", 5), -3);
    EXPECT_EQ(pf_settings_get_int("n/none", 5), 5);
}

TEST_F(SettingsTest, WritingKeepsWhatOthersWroteMeanwhile) {
    seed("[engines]\nsize=1\n1\\name=A\n");
    pf_settings_open(file.c_str());
    pf_settings_set_int("window/width", 800);
    // Another copy of the program, or the user, changes the file.
    write_bytes(file, "[engines]\nsize=1\n1\\name=B\n[window]\nwidth=1\n");
    ASSERT_EQ(pf_settings_sync(), 1);
    EXPECT_EQ(pf_settings_array_get("engines", 1, "name"), "B");
    EXPECT_EQ(pf_settings_get_int("window/width"), 800);
    EXPECT_EQ(read_bytes(file), "[engines]\n1\\name=B\nsize=1\n\n[window]\nwidth=800\n");
    EXPECT_EQ(pf_settings_sync(), 1); // nothing pending: the file is left alone
}

TEST_F(SettingsTest, AListIsReplacedWhole) {
    pf_settings_load_text("[engines]\nsize=3\n1\\name=a\n2\\name=b\n3\\name=c\n10\\name=j\n");
    pf_settings_array_begin("engines", 1);
    pf_settings_array_set("engines", 1, "name", "x");
    EXPECT_EQ(pf_settings_text(), "[engines]\n1\\name=x\nsize=1\n");
    pf_settings_remove("engines");
    EXPECT_EQ(pf_settings_array_size("engines"), 0);
}

TEST_F(SettingsTest, ADamagedFileGivesWhatCanBeReadAndOneMessage) {
    struct {
        const char* text;
        const char* key; // a key that still reads, or nullptr
    } cases[] = {
        {"[window]\nwidth=5\nthis line has no equals sign\n", "window/width"},
        {"[window\nwidth=5\n[ok]\nv=1\n", "ok/v"},
        {"[a]\n=no key\nv=1\n", "a/v"},
        {"[a]\nv=1\nbad=\xff\xfe\n", "a/v"},
        {"\x7f"
         "ELF\x02\x01\x01\0\0\0garbage",
         nullptr},
    };
    for (const auto& c : cases) {
        seed(c.text);
        pf_settings_open(file.c_str());
        std::string m = pf_settings_take_damage();
        EXPECT_NE(m.find("壊れています"), std::string::npos) << c.text;
        EXPECT_EQ(pf_settings_take_damage(), "");
        if (c.key) {
            EXPECT_EQ(pf_settings_get_string(c.key), c.key[0] == 'w' ? "5" : "1") << c.text;
        }
        EXPECT_EQ(pf_settings_get_string("window/height", "d"), "d");
    }
    // The next write keeps the damaged file aside.
    seed("[a]\nv=1\nnonsense\n");
    pf_settings_open(file.c_str());
    pf_settings_set_int("a/w", 2);
    ASSERT_EQ(pf_settings_sync(), 1);
    EXPECT_EQ(read_bytes(file + ".damaged"), "[a]\nv=1\nnonsense\n");
    EXPECT_EQ(read_bytes(file), "[a]\nv=1\nw=2\n");
}

TEST_F(SettingsTest, AMissingFileGivesDefaultsAndIsMadeWithItsFolder) {
    pf_settings_open(file.c_str());
    EXPECT_EQ(pf_settings_take_damage(), "");
    EXPECT_EQ(pf_settings_get_int("window/width", 640), 640);
    pf_settings_set_int("window/width", 1);
    ASSERT_EQ(pf_settings_sync(), 1);
    EXPECT_EQ(read_bytes(file), "[window]\nwidth=1\n");
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeOrWrittenKeepsTheChangesInMemory) {
    // A plain file where the settings folder should be: no folder can be made
    // there, whoever runs the test.
    write_bytes(dir + "/igo", "not a folder");
    pf_settings_open(file.c_str());
    pf_settings_set_int("a/v", 2);
    EXPECT_EQ(pf_settings_sync(), 0);
    EXPECT_EQ(pf_settings_get_int("a/v"), 2);
    EXPECT_EQ(pf_settings_sync(), 0); // still pending, still no crash
    if (geteuid() != 0) {
        const std::string ro = temp_folder();
        write_bytes(ro + "/igo.conf", "[a]\nv=1\n");
        chmod(ro.c_str(), 0500);
        pf_settings_open((ro + "/igo.conf").c_str());
        pf_settings_set_int("a/v", 2);
        EXPECT_EQ(pf_settings_sync(), 0);
        EXPECT_EQ(pf_settings_get_int("a/v"), 2);
        EXPECT_EQ(read_bytes(ro + "/igo.conf"), "[a]\nv=1\n");
        chmod(ro.c_str(), 0700);
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverReplaced) {
    mkdir((dir + "/igo").c_str(), 0777);
    mkdir(file.c_str(), 0777); // a folder by the file's name
    pf_settings_open(file.c_str());
    EXPECT_EQ(pf_settings_take_damage(), "");
    EXPECT_EQ(pf_settings_get_int("a/v", 9), 9);
    pf_settings_set_int("a/v", 3);
    EXPECT_EQ(pf_settings_sync(), 0);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(SettingsTest, InMemoryStoreNeverTouchesTheDisk) {
    pf_settings_open(nullptr);
    EXPECT_EQ(pf_settings_path(), "");
    EXPECT_EQ(pf_settings_load_text("[engines]\nsize=1\n1\\name=GNU Go\n"), 1);
    EXPECT_EQ(pf_settings_array_get("engines", 1, "name"), "GNU Go");
    EXPECT_EQ(pf_settings_sync(), 1);
    EXPECT_EQ(pf_settings_load_text("broken\n"), 0);
}

TEST(SettingsPath, FollowsTheDesktopsRules) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    struct {
        const char *xdg, *home, *want;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg/igo/igo.conf"},
        {nullptr, "/home/u", "/home/u/.config/igo/igo.conf"},
        {"relative", "/home/u", "/home/u/.config/igo/igo.conf"},
        {"", "/home/u", "/home/u/.config/igo/igo.conf"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(pf_settings_default_path(), c.want);
    }
    if (xdg)
        setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    if (home)
        setenv("HOME", oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
