// The settings file and QSettings read each other's files the same.
#include "platform/settings.h"
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each entry strains a different part of the format: emptiness, edge spaces, separators, quotes,
// backslashes, control characters, a leading @ and non-ASCII text. The last literal is split
// because "\x011f" would be read as one hex escape instead of byte 1 followed by the text "1f".
const char* const values[] = {"",
                              "gnugo --mode gtp --level 10",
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
                               "1f")};

TEST(SettingsQt, OurFileReadsInQSettings) {
    QTemporaryDir dir;
    // The igo subfolder does not exist yet in the new temporary folder, so the sync below can
    // return 1 only if the settings code creates it.
    const QString path = dir.filePath("igo/igo.conf");
    pf_settings_open(path.toUtf8().constData());
    pf_settings_array_begin("engines", int(std::size(values)));
    // Entries count from 1 here but from 0 in QSettings, which stores index 0 under engines\1; so
    // i + 1 here matches setArrayIndex(i) below.
    for (int i = 0; i < int(std::size(values)); i++)
        pf_settings_array_set("engines", i + 1, "command", values[i]);
    pf_settings_set_int("window/width", 812);
    pf_settings_set_string("top", "t");
    ASSERT_EQ(pf_settings_sync(), 1);
    pf_settings_open(nullptr);

    QSettings qs(path, QSettings::IniFormat);
    EXPECT_EQ(qs.status(), QSettings::NoError);
    EXPECT_EQ(qs.value("window/width").toInt(), 812);
    EXPECT_EQ(qs.value("top").toString(), "t");
    ASSERT_EQ(qs.beginReadArray("engines"), int(std::size(values)));
    for (int i = 0; i < int(std::size(values)); i++) {
        qs.setArrayIndex(i);
        // toStdString gives UTF-8, so the Japanese entry is compared byte for byte.
        EXPECT_EQ(qs.value("command").toString().toStdString(), values[i]) << i;
    }
    qs.endArray();
}

TEST(SettingsQt, QSettingsFileReadsHere) {
    QTemporaryDir dir;
    const QString path = dir.filePath("igo.conf");
    {
        // The inner scope matters: the QSettings destructor writes pending changes to disk, so the
        // file is complete before pf_settings_open reads it.
        QSettings qs(path, QSettings::IniFormat);
        qs.beginWriteArray("engines");
        for (int i = 0; i < int(std::size(values)); i++) {
            qs.setArrayIndex(i);
            qs.setValue("command", QString::fromUtf8(values[i]));
        }
        qs.endArray();
        qs.setValue("window/width", 812);
        qs.setValue("top", "t");
    }
    pf_settings_open(path.toUtf8().constData());
    EXPECT_EQ(pf_settings_take_damage(), "");
    EXPECT_EQ(pf_settings_get_int("window/width"), 812);
    EXPECT_EQ(pf_settings_get_string("top"), "t");
    ASSERT_EQ(pf_settings_array_size("engines"), int(std::size(values)));
    // "missing" equals none of the values, so a lost key cannot pass for the empty first entry.
    for (int i = 0; i < int(std::size(values)); i++)
        EXPECT_EQ(pf_settings_array_get("engines", i + 1, "command", "missing"), values[i]) << i;
    pf_settings_open(nullptr);
}

} // namespace
