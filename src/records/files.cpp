// Record (.kf1, .sgf, and the older .kif read only) and position (.ban)
// files and their file dialogs.
#include "records/records.h"
#include "records/sgf.h"
#include "records/yomi.h"
#include "platform/sjis.h"
#include "platform/settings.h"
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

char fileName[FILE_NAME_MAX];

namespace {

const char* const MSG_CAPTION = "メッセージ";

void message(PWnd hWnd, const char* text) {
    pf_message_box(hWnd, text, MSG_CAPTION, PMB_EXCLAMATION);
}

void not_found(PWnd hWnd) {
    message(hWnd, "ファイルが見つかりません");
}

// A path the system will not take, whether the whole or one name in it.
const char* const NAME_TOO_LONG = "ファイルの場所と名前が長すぎます。";
const char* const CANNOT_OPEN = "ファイルを開けません。";
const char* const CANNOT_WRITE = "ファイルに書き込めません。";
const char* const LINK_LOOP = "シンボリックリンクが輪になっています。";

// What went wrong with a save, from the system's error number.
void save_failed(PWnd hWnd, int err) {
    const char* why;
    switch (err) {
    case ENAMETOOLONG:
        why = NAME_TOO_LONG;
        break;
    case ENOENT:
    case ENOTDIR:
        why = "保存先のフォルダがありません。";
        break;
    case EISDIR:
        why = "同じ名前のフォルダがあります。";
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        why = "書き込みが許されていません。";
        break;
    case ENOSPC:
    case EDQUOT:
        why = "ディスクに空きがありません。";
        break;
    case EFBIG:
        why = "ファイルの大きさの上限を超えました。";
        break;
    case ELOOP:
        why = LINK_LOOP;
        break;
    case HOZON_NOT_FILE:
        why = "ファイルではありません（名前付きパイプや装置には保存しません）。";
        break;
    case HOZON_FOLDER_LOCKED:
        why = "保存先のフォルダに書き込みが許されていません。";
        break;
    default:
        why = nullptr;
    }
    char text[200];
    std::snprintf(text, sizeof text, "%s%s%s", CANNOT_WRITE, why ? "\n" : "", why ? why : "");
    message(hWnd, text);
}

int file_dialog(PWnd hWnd, int mode, const PFileFilter* filters, int count, const char* pattern,
                const char* ext) {
    if (mode != 1 && mode != 2) return 0;
    const char* const folderKey = std::strcmp(ext, "ban") == 0 ? "folders/ban" : "folders/kifu";
    // The dialog opens in the folder of the last file of its kind (kept for
    // the next run) with no name: never with the pattern, which Enter would
    // take for the name of a file.
    // Only a settings file remembers it: a store in memory starts afresh.
    const bool remembering = !pf_settings_path().empty();
    std::string initial = remembering ? pf_settings_get_string(folderKey) : std::string();
    if (!initial.empty() && initial.back() != '/') initial += '/';
    std::snprintf(fileName, sizeof fileName, "%s", pattern);
    // A save may name a new file, and asks before it replaces one.
    const int flags = mode == 1 ? PFD_OVERWRITE_PROMPT : PFD_MUST_EXIST;
    const int r = pf_file_dialog(hWnd, mode == 1, filters, count, "ファイル", ext, initial.c_str(),
                                 flags, fileName, sizeof fileName);
    if (r > 0) {
        const char* slash = std::strrchr(fileName, '/');
        if (remembering && slash && slash != fileName) {
            pf_settings_set_string(
                folderKey, std::string(fileName, static_cast<size_t>(slash - fileName)).c_str());
            pf_settings_sync();
        }
    }
    if (r < 0) {
        // Longer than any path the system opens: never cut it to another name.
        std::snprintf(fileName, sizeof fileName, "%s", pattern);
        char text[200];
        std::snprintf(text, sizeof text, "%s\n%s", mode == 1 ? CANNOT_WRITE : CANNOT_OPEN,
                      NAME_TOO_LONG);
        message(hWnd, text);
    }
    return r > 0 ? 1 : 0;
}

// The extension of a file's name: from the last dot of its last path
// component ("" when there is none).
const char* extension(const char* path) {
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    const char* dot = std::strrchr(base, '.');
    return dot ? dot : "";
}

// Layout of a record file by its extension, in either case.
int kifu_layout(const char* path) {
    const char* ext = extension(path);
    if (strcasecmp(ext, ".kf1") == 0) return LAYOUT_KF1;
    if (strcasecmp(ext, ".kif") == 0) return LAYOUT_KIF;
    if (strcasecmp(ext, ".sgf") == 0) return LAYOUT_SGF;
    return -1;
}

// The record file last loaded, by its identity on the disk.
struct {
    bool set;
    dev_t dev;
    ino_t ino;
} yomiFile;

// What of a record the program does not show, in words.
const char* missing_text(const KifuJouhou& j) {
    if (j.henka_F && j.kigou_F) return "変化図（本譜以外の手順）と記号 (LB, TR, SQ など)";
    if (j.henka_F) return "変化図（本譜以外の手順）";
    return "記号 (LB, TR, SQ など)";
}

void put_board(FILE* f, bool start) {
    for (int x = 0; x <= banSize + 1; x++) {
        for (int y = 0; y <= banSize + 1; y++)
            std::fprintf(f, "%2d", start ? Ban[x][y].iro_banmen : Ban[x][y].iro);
        std::fputs("\r\n", f);
    }
}

} // namespace

int load_record(PWnd hWnd, int kind, int sgf) {
    int layout = LAYOUT_BAN;
    if (kind == 2) {
        layout = sgf ? LAYOUT_SGF : kifu_layout(fileName);
        if (layout < 0) {
            pf_message_box(hWnd,
                           "ファイルを読み込めません。\n"
                           "棋譜ファイルの名前が .kf1 でも .kif でも .sgf でも終わっていません。",
                           MSG_CAPTION, PMB_EXCLAMATION);
            return 0;
        }
    } else if (kind != 1) {
        return 0;
    }
    // Not blocking on the open: a named pipe with no writer reads as empty.
    const int fd = open(fileName, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        // Said as it is: a file that is there but may not be read, or a link
        // that leads round in a circle, is not "not found".
        const char* why = errno == ENAMETOOLONG               ? NAME_TOO_LONG
                          : errno == EACCES || errno == EPERM ? "読み込みが許されていません。"
                          : errno == ELOOP                    ? LINK_LOOP
                                                              : nullptr;
        char text[200];
        std::snprintf(text, sizeof text, "%s\n%s", CANNOT_OPEN, why ? why : "");
        if (why)
            message(hWnd, text);
        else
            not_found(hWnd);
        return 0;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        message(hWnd, "ファイルを読み込めません。\nファイルではなくフォルダです。");
        return 0;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        not_found(hWnd);
        return 0;
    }
    const int ok = layout == LAYOUT_SGF ? read_sgf(f) : read_record(f, layout);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (!ok) {
        message(hWnd, readError ? "ファイルを読み込めません。\n読み込みの途中でエラーが起きました。"
                                : recordBuf.msg);
        return 0;
    }
    if (kind == 2 && recordBuf.stopLine) {
        char msg[200];
        std::snprintf(msg, sizeof msg,
                      "%d行目で盤面が終わっています。\n開始局面だけを読み込みました（着手なし）。",
                      recordBuf.stopLine);
        pf_message_box(hWnd, msg, MSG_CAPTION, PMB_EXCLAMATION);
    }
    for (int i = 0; i < recordBuf.zeroMoves; i++)
        pf_message_box(hWnd, "0", MSG_CAPTION, PMB_EXCLAMATION);
    if (kind == 2) {
        // What the program cannot show is said once, at the load; the file
        // is remembered so that a save over it asks first.
        struct stat loaded;
        yomiFile.set = stat(fileName, &loaded) == 0;
        yomiFile.dev = loaded.st_dev;
        yomiFile.ino = loaded.st_ino;
        const KifuJouhou& j = recordBuf.jouhou;
        if (j.henka_F || j.kigou_F) {
            char msg[300];
            std::snprintf(msg, sizeof msg,
                          "この棋譜には表示できない%sがあります。\n本譜だけを読み込みました。",
                          missing_text(j));
            pf_message_box(hWnd, msg, MSG_CAPTION, PMB_INFORMATION);
        }
    }
    return 1;
}

void file_apply(int kind) {
    const RecordBuf& b = recordBuf;
    banSize = b.banSize;
    for (int x = 0; x <= banSize + 1; x++)
        for (int y = 0; y <= banSize + 1; y++) Ban[x][y].iro = Ban[x][y].iro_banmen = b.iro[x][y];
    if (kind != 2) return;
    std::memcpy(kuro_name, b.kuro_name, sizeof kuro_name);
    std::memcpy(siro_name, b.siro_name, sizeof siro_name);
    std::memcpy(kuro_name_utf8, b.kuro_utf8, sizeof kuro_name_utf8);
    std::memcpy(siro_name_utf8, b.siro_utf8, sizeof siro_name_utf8);
    std::memcpy(&kifuJouhou, &b.jouhou, sizeof kifuJouhou);
    std::memcpy(kifuKekka, b.kekka, sizeof kifuKekka);
    kifuKekka_tesuu = b.kifuLen;
    kifuLen = b.kifuLen;
    if (b.layout == LAYOUT_KF1 || b.layout == LAYOUT_SGF) komi = b.komi;
    for (int n = 1; n <= kifuLen; n++) kifu[n] = b.kifu[n];
    kifuPtr = &kifu[1];
}

// A .kf1 record holds the names in 20 bytes of Shift-JIS: a name kept whole
// from an SGF record may lose characters there, and the save says which.
static void name_loss_message(PWnd hWnd) {
    char text[1400];
    int n = std::snprintf(text, sizeof text, "棋譜ファイル (.kf1) に書けない文字があります。");
    int lostNames = 0;
    for (int c = 1; c <= 2; c++) {
        const char* full = c == 1 ? kuro_name_utf8 : siro_name_utf8;
        char lost[NAME_UTF8_MAX];
        if (!full[0] || sjis_lost(full, 20, lost, sizeof lost) == 0) continue;
        lostNames++;
        char kept[64];
        sjis_to_utf8(c == 1 ? kuro_name : siro_name, kept, sizeof kept);
        n += std::snprintf(text + n, sizeof text - n,
                           "\n%sの名前「%s」は「%s」として保存します（失われる文字: %s）。",
                           c == 1 ? "黒" : "白", full, kept, lost);
        if (n >= static_cast<int>(sizeof text)) n = sizeof text - 1;
    }
    if (lostNames) message(hWnd, text);
}

int fileKind(const char* path) {
    const char* ext = extension(path);
    if (strcasecmp(ext, ".sgf") == 0) return 3;
    if (kifu_layout(path) >= 0) return 2;
    if (strcasecmp(ext, ".ban") == 0) return 1;
    return 0;
}

int kifuFileDlg(PWnd hWnd, int mode) {
    static const PFileFilter filters[] = {{"棋譜ファイル (*.kf1)", "*.kf1"},
                                          {"前バージョンファイル (*.kif)", "*.kif"},
                                          {"SGF 棋譜 (*.sgf)", "*.sgf"}};
    return file_dialog(hWnd, mode, filters, 3, "*.k*", "kf1");
}

int banFileDlg(PWnd hWnd, int mode) {
    static const PFileFilter filters[] = {{"盤面ファイル (*.ban)", "*.ban"}};
    return file_dialog(hWnd, mode, filters, 1, "*.ban", "ban");
}

namespace {

// The file being written: where it goes in the end, and the temporary file
// that takes its place once it is whole.
char hozonTarget[FILE_NAME_MAX + 32], hozonTmp[FILE_NAME_MAX + 32];
bool hozonViaTemp;
// While a file is written, a file size limit makes the write fail (EFBIG)
// instead of ending the program with SIGXFSZ and the game with it.
void (*hozonXfsz)(int) = SIG_DFL;

constexpr const char* TMP_PREFIX = ".igo-save-";
constexpr int TMP_PREFIX_LEN = 10;

// Temporary files of ours that a save killed half-way left in the folder
// (dirLen bytes of path): gone after a day, when the folder is saved into
// again.  Only names of our own pattern, regular files of this user.
void remove_old_temporaries(const char* path, int dirLen) {
    char folder[FILE_NAME_MAX + 32];
    if (dirLen > 0)
        std::snprintf(folder, sizeof folder, "%.*s", dirLen, path);
    else
        std::snprintf(folder, sizeof folder, ".");
    DIR* d = opendir(folder);
    if (!d) return;
    const time_t dayAgo = time(nullptr) - 24 * 60 * 60;
    while (const dirent* e = readdir(d)) {
        if (std::strncmp(e->d_name, TMP_PREFIX, TMP_PREFIX_LEN) != 0 ||
            std::strlen(e->d_name) != TMP_PREFIX_LEN + 6)
            continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_mtime < dayAgo)
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

} // namespace

// A regular file is written under a temporary name beside it and then put in
// its place, so a save that fails half-way (a full disk, say) never leaves the
// user with neither the old file nor the new one.  A symbolic link is followed
// to the file it names, which is replaced and the link kept; a link to
// nothing yet creates the file it names.  Anything else (a device, a named
// pipe, which would wait for a reader for ever) is refused.
FILE* hozon_open(const char* path, int& err) {
    char* const target = hozonTarget;
    const size_t cap = sizeof hozonTarget;
    struct stat st;
    const bool link = lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
    if (!link || !realpath(path, target)) std::snprintf(target, cap, "%s", path);
    const bool exists = stat(target, &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        err = EISDIR;
        return nullptr;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        err = HOZON_NOT_FILE;
        return nullptr;
    }
    // A file that may not be written is not replaced either (for root, whom
    // the system lets write anything, by its mode bits alone).
    if (exists && ((st.st_mode & 0222) == 0 || access(target, W_OK) != 0)) {
        err = EACCES;
        return nullptr;
    }
    hozonViaTemp = exists || !link;
    hozonXfsz = std::signal(SIGXFSZ, SIG_IGN);
    if (!hozonViaTemp) {
        FILE* f = std::fopen(path, "wb");
        err = errno;
        if (!f) std::signal(SIGXFSZ, hozonXfsz);
        return f;
    }
    // The temporary name is short, whatever the length of the file's own name.
    const char* slash = std::strrchr(target, '/');
    const int dirLen = slash ? static_cast<int>(slash - target) + 1 : 0;
    remove_old_temporaries(target, dirLen);
    std::snprintf(hozonTmp, sizeof hozonTmp, "%.*s%sXXXXXX", dirLen, target, TMP_PREFIX);
    const int fd = mkstemp(hozonTmp);
    if (fd < 0) {
        // The file itself may be written: it is the folder that says no.
        err = errno == EACCES || errno == EPERM ? HOZON_FOLDER_LOCKED : errno;
        std::signal(SIGXFSZ, hozonXfsz);
        return nullptr;
    }
    // mkstemp makes the file private; give it the mode the file had, or the
    // mode a new file gets.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        err = errno;
        close(fd);
        unlink(hozonTmp);
        std::signal(SIGXFSZ, hozonXfsz);
    }
    return f;
}

int hozon_close(FILE* f, int& err) {
    // The first error is the one to tell.
    bool bad = std::fflush(f) != 0 || std::ferror(f) != 0;
    if (bad) err = errno;
    if (hozonViaTemp && !bad && fsync(fileno(f)) != 0) bad = true, err = errno;
    if (std::fclose(f) != 0 && !bad) bad = true, err = errno;
    if (hozonViaTemp && !bad && std::rename(hozonTmp, hozonTarget) != 0) bad = true, err = errno;
    if (bad && hozonViaTemp) unlink(hozonTmp);
    std::signal(SIGXFSZ, hozonXfsz);
    return bad ? 0 : 1;
}

int fileSave(PWnd hWnd, int kind) {
    if (kind != 1 && kind != 2) return 0;
    // The older layout is only read: a record written in our layout under
    // its name could never be opened again.
    if (kind == 2 && kifu_layout(fileName) == LAYOUT_KIF) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "%s\n.kif は前バージョンの棋譜で、読み込みだけができます。"
                      "名前を .kf1 か .sgf にして保存して下さい。",
                      CANNOT_WRITE);
        message(hWnd, text);
        return 0;
    }
    // Said before the file is opened: the box waits for the user.
    if (kind == 2 && kifu_layout(fileName) != LAYOUT_SGF) name_loss_message(hWnd);
    // Saving over the file the record came from loses what was not shown.
    struct stat st;
    const KifuJouhou& j = kifuJouhou;
    if (kind == 2 && (j.henka_F || j.kigou_F) && yomiFile.set && stat(fileName, &st) == 0 &&
        st.st_dev == yomiFile.dev && st.st_ino == yomiFile.ino) {
        char msg[400];
        std::snprintf(msg, sizeof msg,
                      "この棋譜には読み込んだときに表示できなかった%sがあります。\n"
                      "元のファイルに上書きすると、それらは失われます。\n上書きしますか？",
                      missing_text(j));
        if (pf_message_box(hWnd, msg, MSG_CAPTION, PMB_EXCLAMATION | PMB_YESNO) != 1) return 0;
    }
    int err = 0;
    FILE* f = hozon_open(fileName, err);
    if (!f) {
        save_failed(hWnd, err);
        return 0;
    }
    if (kind == 1) {
        std::fprintf(f, "%2d\r\n", banSize);
        put_board(f, false);
    } else if (kifu_layout(fileName) == LAYOUT_SGF) {
        std::fputs(sgf_text(), f);
        kifuPtr = &kifu[tesuu];
    } else {
        std::fprintf(f, "%s\r\n%s\r\n", kuro_name, siro_name);
        std::fprintf(f, "%2d %3d %2d\r\n", banSize, tesuu, komi);
        put_board(f, true);
        for (int n = 1; n <= tesuu; n++) {
            const KifuRec& r = kifu[n];
            std::fprintf(f, "%2d %2d,%2d %3d\r\n", r.iro, r.x, r.y, r.toriKazu);
            for (int k = 1; k <= r.toriKazu; k++)
                std::fprintf(f, " %2d,%2d\r\n", r.toriX[k], r.toriY[k]);
        }
        kifuPtr = &kifu[tesuu];
    }
    if (!hozon_close(f, err)) {
        save_failed(hWnd, err);
        return 0;
    }
    return 1;
}

int fileLoad(PWnd hWnd, int kind) {
    if (!load_record(hWnd, kind)) return 0;
    file_apply(kind);
    return 1;
}
