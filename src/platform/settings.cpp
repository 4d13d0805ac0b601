// The settings store and its INI file (see settings.h for the rules).
#include "platform/settings.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Keeps settings as a flat map from slash-joined keys to strings and mirrors that map in an INI
// file. Opening parses the file into the map, getters look only at the map, and setters and
// removals pass through change(), which updates the map at once and queues the same change. The
// disk is written only in pf_settings_sync(), which reads the file again, replays the queue on it
// and renames a new file into place, so keys another process wrote meanwhile survive unless this
// run changed them. The functions share one static Store, which opening resets.
struct Change {
    // When set, key names a setting or a whole subtree to delete, an empty key means everything,
    // and value is not used.
    bool remove;
    std::string key, value;
};

struct Store {
    std::map<std::string, std::string> values;
    std::vector<Change> pending; // this run's changes not yet in the file
    std::string path;
    // Text for the user about lines that could not be read; pf_settings_take_damage() hands it out
    // once and empties it.
    std::string damage;
    bool unreadable = false; // the file is there but cannot be read: never replaced
    bool kept = false;       // a damaged file was kept aside before the first write
    bool warned = false;     // the one note about a file that cannot be written
};

Store& store() {
    // Built on first use, so a getter called before any open finds an empty store with no path.
    static Store s;
    return s;
}

// ---- text

void putUtf8(std::string& out, unsigned long c) {
    // Appends code point c as one to four bytes. U+3042 takes the three-byte branch: 0xE0 | 3,
    // 0x80 | 1, 0x80 | 2 gives E3 81 82.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        // The lead byte's top bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one;
        // 0xE3 >> 4 is 14, so two. A stray continuation byte such as 0x81 matches no case and
        // gives -1.
        int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // C0 and C1 could only start overlong forms of ASCII, and a NUL has no place in a text
        // file. The last test catches a sequence cut off by the end of the string, before the loop
        // below indexes past it.
        if (more < 0 || c == 0 || c == 0xC0 || c == 0xC1 || i + more >= s.size()) return false;
        for (int k = 1; k <= more; k++)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

// '\r' counts as space so that lines ending in CR LF parse like lines ending in LF. '\n' is absent
// because parse() has already split on it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) b++;
    while (e > b && isSpace(s[e - 1])) e--;
    return s.substr(b, e - b);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A group or key as the file spells it: %XX and %UXXXX escapes, '\' for '/'.
std::string unescapeKey(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        char c = s[i];
        if (c == '\\') {
            out += '/';
        } else if (c == '%' && i + 5 < s.size() && s[i + 1] == 'U') {
            unsigned long v = 0;
            int k = 2;
            for (; k < 6 && hexDigit(s[i + k]) >= 0; k++) v = v * 16 + hexDigit(s[i + k]);
            // Fewer than four hex digits is no escape: the '%' is kept as text and the characters
            // after it are read again normally.
            if (k < 6) {
                out += c;
                continue;
            }
            putUtf8(out, v);
            // Five here plus the loop's own step passes the six characters of %UXXXX.
            i += 5;
        } else if (c == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 &&
                   hexDigit(s[i + 2]) >= 0) {
            // The two digits are a code point, not a raw byte: %E9 becomes the two UTF-8 bytes of
            // U+00E9.
            putUtf8(out, hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Inverse of unescapeKey() for the keys stored here. Characters with a meaning in the file, such
// as '=', ']', '%' and a literal backslash, become %XX, so parse() can look for '=' and ']' before
// it unescapes.
std::string escapeKey(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.' || c >= 0x80) {
            // Bytes of UTF-8 stay as they are: our keys are ASCII, and a
            // hand-written key with letters of its own reads back the same.
            out += char(c);
        } else {
            char buf[4];
            // A space gives "%20": three characters and the terminator fill buf exactly.
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// A value: quotes, backslash escapes, spaces at the ends dropped outside
// quotes.  Commas are kept as they are, so a command line with commas
// written without quotes still reads whole.
std::string unescapeValue(const std::string& raw) {
    std::string out;
    bool quoted = false;
    size_t keep = 0; // out's length up to the last character that is not a plain trailing space
    for (size_t i = 0; i < raw.size(); i++) {
        char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            // Spaces inside the quotes just closed are part of the value, so the cut at the end
            // may not go below this length.
            keep = out.size();
            continue;
        }
        // A backslash as the very last character has nothing to escape and falls through to be
        // kept as itself.
        if (c == '\\' && i + 1 < raw.size()) {
            char e = raw[++i];
            switch (e) {
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'v':
                out += '\v';
                break;
            case 'x': {
                unsigned long v = 0;
                int n = 0;
                // At most four hex digits belong to the number, and reading stops at the first
                // other character. escapeValue() relies on this when it escapes a hex digit that
                // follows.
                while (n < 4 && i + 1 < raw.size() && hexDigit(raw[i + 1]) >= 0) {
                    v = v * 16 + hexDigit(raw[++i]);
                    n++;
                }
                putUtf8(out, v);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // Octal, up to three digits: \101 is 1*64 + 0*8 + 1 = 65, the letter A.
                    unsigned long v = e - '0';
                    int n = 1;
                    while (n < 3 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7') {
                        v = v * 8 + (raw[++i] - '0');
                        n++;
                    }
                    putUtf8(out, v);
                } else {
                    out += e; // \" \\ \; \, and the like: the character itself
                }
            }
            // An escaped character counts as wanted even when it is a space or a tab, so it is not
            // trimmed.
            keep = out.size();
            continue;
        }
        out += c;
        if (quoted || !isSpace(c)) keep = out.size();
    }
    out.resize(keep);
    // A leading '@' is written doubled by escapeValue(); one of the pair is taken off here. A
    // single '@' is left alone.
    if (out.compare(0, 2, "@@") == 0) out.erase(0, 1);
    return out;
}

// Writes a value so that unescapeValue() gives back the same text. Quotes are needed for spaces at
// the ends, which would be trimmed, and are also put around values with a comma, ';' or '='.
std::string escapeValue(const std::string& v) {
    bool quote = (!v.empty() && (isSpace(v.front()) || isSpace(v.back()))) ||
                 v.find_first_of(",;=") != std::string::npos;
    std::string out;
    if (!v.empty() && v[0] == '@') out += '@';
    bool hexNext = false; // a hex digit after \x.. is escaped too, or it would join the number
    for (unsigned char c : v) {
        bool wasHex = hexNext;
        hexNext = false;
        switch (c) {
        case '\\':
            out += "\\\\";
            continue;
        case '"':
            out += "\\\"";
            continue;
        case '\a':
            out += "\\a";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\v':
            out += "\\v";
            continue;
        default:
            break;
        }
        // Byte 1 followed by "ag" becomes \x1\x61g. Written as \x1ag, it would read back as the
        // single number 0x1a and then g. The escaped 'a' sets hexNext again, so a run of hex
        // digits is escaped to its end.
        if (c < 0x20 || c == 0x7F || (wasHex && hexDigit(char(c)) >= 0)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%x", c);
            out += buf;
            hexNext = true;
        } else {
            out += char(c);
        }
    }
    return quote ? "\"" + out + "\"" : out;
}

// Reads INI text into values; false when some line could not be read.
bool parse(const std::string& text, std::map<std::string, std::string>& values) {
    bool ok = true;
    std::string group;
    size_t pos = 0;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Comments are recognised only at the start of a line, so a ';' or '#' inside a value
        // stays in it. They are not stored, so a rewritten file no longer has them.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (!validUtf8(line)) {
            ok = false;
            continue;
        }
        if (line[0] == '[') {
            size_t close = line.find(']');
            if (close == std::string::npos || !trim(line.substr(close + 1)).empty()) {
                ok = false;
                // Real group names end in '/' once stored below, so this marker cannot be mistaken
                // for one.
                group = "\x01"; // the keys under a broken group line are not read either
                continue;
            }
            group = unescapeKey(trim(line.substr(1, close - 1)));
            // Keys under [General] are stored without a prefix, the counterpart of serialize()
            // writing keys without a slash there.
            if (group == "General") group.clear();
            if (!group.empty() && group.back() != '/') group += '/';
            continue;
        }
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? "" : unescapeKey(trim(line.substr(0, eq)));
        // A line without '=' or with nothing before it counts as damage, but reading goes on with
        // the next line.
        if (key.empty()) {
            ok = false;
            continue;
        }
        if (group == "\x01") continue;
        // The first '=' ends the key, so a value may contain more of them. A key that occurs twice
        // keeps its last value.
        values[group + key] = unescapeValue(trim(line.substr(eq + 1)));
    }
    return ok;
}

// Orders keys as a person reads them: numbers by value ("2" before "10").
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && a[ei] >= '0' && a[ei] <= '9') ei++;
            while (ej < b.size() && b[ej] >= '0' && b[ej] <= '9') ej++;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na[0] == '0') na.erase(0, 1);
            while (nb.size() > 1 && nb[0] == '0') nb.erase(0, 1);
            // With leading zeros gone, the longer run of digits is the larger number: "2" sorts
            // before "10" since 1 < 2. Comparing lengths and then text needs no conversion, so
            // long numbers cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            i++;
            j++;
        }
    }
    // One string has run out; the one with less left comes first, so a prefix sorts before its
    // extensions.
    return a.size() - i < b.size() - j;
}

// Splits keys at the first slash only: "a/1/b" goes to group [a] as key 1\b, since escapeKey()
// turns the second slash into a backslash. parse() joins them to the same key again.
std::string serialize(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> groups;
    for (const auto& kv : values) {
        size_t slash = kv.first.find('/');
        if (slash == std::string::npos)
            groups[""].push_back({kv.first, kv.second});
        else
            groups[kv.first.substr(0, slash)].push_back({kv.first.substr(slash + 1), kv.second});
    }
    std::string out;
    for (auto& g : groups) { // "" ([General]) sorts first
        std::sort(g.second.begin(), g.second.end(),
                  [](const auto& x, const auto& y) { return naturalLess(x.first, y.first); });
        if (!out.empty()) out += '\n';
        out += '[' + (g.first.empty() ? std::string("General") : escapeKey(g.first)) + "]\n";
        for (const auto& kv : g.second)
            out += escapeKey(kv.first) + '=' + escapeValue(kv.second) + '\n';
    }
    return out;
}

// Deletes a key and all keys below it. Removing "a" takes "a" and "a/1/b" but leaves "ab", because
// the prefix compared includes the slash.
void applyRemove(std::map<std::string, std::string>& values, const std::string& key) {
    if (key.empty()) {
        values.clear();
        return;
    }
    values.erase(key);
    const std::string prefix = key + '/';
    // The map is sorted, so keys sharing the prefix lie next to each other and the loop can stop
    // at the first that differs.
    auto it = values.lower_bound(prefix);
    while (it != values.end() && it->first.compare(0, prefix.size(), prefix) == 0)
        it = values.erase(it);
}

void applyChange(std::map<std::string, std::string>& values, const Change& c) {
    if (c.remove)
        applyRemove(values, c.key);
    else
        values[c.key] = c.value;
}

// 1 read, 0 missing, -1 there but not readable.
int readFile(const std::string& path, std::string& text) {
    FILE* f = std::fopen(path.c_str(), "rb");
    // A missing file or folder is a normal first start; any other failure means something is there
    // that must not be overwritten.
    if (!f) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
    struct stat st;
    // Opening a directory for reading can succeed, so only a regular file is accepted.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return -1;
    }
    text.clear();
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    bool bad = std::ferror(f);
    std::fclose(f);
    return bad ? -1 : 1;
}

// Creates the folders above path, not its last part: "/a/b/c" makes "/a" and "/a/b". Starting at 1
// skips the root slash, and a folder that exists already is fine.
bool makeFolders(const std::string& path) {
    for (size_t i = 1; i < path.size(); i++) {
        if (path[i] != '/') continue;
        std::string dir = path.substr(0, i);
        if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& text) {
    if (!makeFolders(path)) return false;
    // The temporary file is in the target's own folder because rename() works only within one file
    // system. The process id keeps two running programs from writing the same one.
    std::string tmp = path + ".new" + std::to_string(getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; above all,
    // fclose() must always release the file.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // Renaming comes last, after the data has been flushed and synced: until then the old file is
    // untouched, and readers see either the old or the new text, not half of one.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

// A link to the settings file stays a link: the file it names is replaced.
std::string target(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = realpath(path.c_str(), nullptr);
        if (real) {
            std::string r = real;
            // realpath() allocates the result itself when given no buffer, so it is freed here
            // after the copy.
            std::free(real);
            return r;
        }
    }
    return path;
}

void change(Change c) {
    Store& s = store();
    // Applied before the move below, which leaves c's strings unspecified.
    applyChange(s.values, c);
    s.pending.push_back(std::move(c));
}

} // namespace

std::string pf_settings_default_path() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as the desktop's rules say.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/igo/igo.conf";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/igo/igo.conf";
    // With no usable folder the path is empty, and the settings then live in memory only.
    return "";
}

void pf_settings_open(const char* path) {
    Store& s = store();
    // Drops everything from an earlier open, including changes not yet synced.
    s = Store();
    s.path = path ? path : "";
    if (s.path.empty()) return;
    std::string text;
    // A missing file (0) leaves the map empty without any message, so getters return their
    // defaults.
    int r = readFile(s.path, text);
    if (r < 0) {
        s.unreadable = true;
        std::fprintf(stderr, "igo: 設定ファイル %s を読めません。既定の設定で始めます。\n",
                     s.path.c_str());
    }
    if (r > 0 && !parse(text, s.values))
        s.damage =
            "設定ファイル「" + s.path + "」が壊れています。読めなかった設定は既定の値になります。";
}

void pf_settings_open_default() {
    const std::string path = pf_settings_default_path();
    pf_settings_open(path.c_str());
}

const std::string& pf_settings_path() {
    return store().path;
}

// Merges INI text over the present settings as ordinary changes, so they are saved at the next
// sync. Returns 0 when some line was unreadable, though the readable ones have still been taken
// over.
int pf_settings_load_text(const char* text) {
    std::map<std::string, std::string> values;
    bool ok = parse(text ? text : "", values);
    for (const auto& kv : values) change({false, kv.first, kv.second});
    return ok ? 1 : 0;
}

std::string pf_settings_text() {
    return serialize(store().values);
}

std::string pf_settings_take_damage() {
    std::string m;
    m.swap(store().damage);
    return m;
}

// Looks for the exact key: with only "a/size" stored, "a" is not contained.
int pf_settings_contains(const char* key) {
    return store().values.count(key ? key : "") ? 1 : 0;
}

std::string pf_settings_get_string(const char* key, const char* def) {
    const Store& s = store();
    auto it = s.values.find(key ? key : "");
    return it != s.values.end() ? it->second : std::string(def ? def : "");
}

int pf_settings_get_int(const char* key, int def) {
    const Store& s = store();
    auto it = s.values.find(key ? key : "");
    if (it == s.values.end()) return def;
    const char* v = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v, &end, 10);
    // The whole text must be a number that fits an int: an empty value, "12x" and out-of-range
    // values give def. errno is cleared first because strtol() sets it only on overflow.
    if (end == v || *end || errno == ERANGE || n < INT_MIN || n > INT_MAX) return def;
    return int(n);
}

void pf_settings_set_string(const char* key, const char* value) {
    // An empty key is refused, as parse() would reject its line on reading.
    if (!key || !*key) return;
    change({false, key, value ? value : ""});
}

void pf_settings_set_int(const char* key, int value) {
    pf_settings_set_string(key, std::to_string(value).c_str());
}

// A null or empty key clears all settings, and at the next sync also those in the file.
void pf_settings_remove(const char* key) {
    change({true, key ? key : "", ""});
}

// A missing, unreadable or negative size gives 0, so callers can loop on the result directly.
int pf_settings_array_size(const char* array) {
    int n = pf_settings_get_int((std::string(array) + "/size").c_str(), 0);
    return n > 0 ? n : 0;
}

std::string pf_settings_array_get(const char* array, int i, const char* field, const char* def) {
    const std::string key = std::string(array) + '/' + std::to_string(i) + '/' + field;
    return pf_settings_get_string(key.c_str(), def);
}

void pf_settings_array_set(const char* array, int i, const char* field, const char* value) {
    const std::string key = std::string(array) + '/' + std::to_string(i) + '/' + field;
    pf_settings_set_string(key.c_str(), value);
}

// Call before pf_settings_array_set(): removing the array first clears entries left from a longer
// list, but would also delete elements already set. The count is stored as given and not checked
// against the elements that follow.
void pf_settings_array_begin(const char* array, int count) {
    pf_settings_remove(array);
    pf_settings_set_int((std::string(array) + "/size").c_str(), count);
}

int pf_settings_sync() {
    Store& s = store();
    if (s.path.empty()) {
        // Without a file there is nothing to replay the changes on; the values themselves stay in
        // the map.
        s.pending.clear();
        return 1;
    }
    if (s.pending.empty()) return 1;
    if (s.unreadable) return 0;
    const std::string path = target(s.path);
    std::string text;
    std::map<std::string, std::string> values;
    int r = readFile(path, text);
    // The queue is kept on failure, so a later call tries the same changes again.
    if (r < 0) return 0;
    // Once a copy has been kept, later syncs in this run do not replace it.
    if (r > 0 && !parse(text, values) && !s.kept) {
        // What could not be read is not thrown away: the damaged file stays
        // beside the new one.
        s.kept = writeFile(path + ".damaged", text);
    }
    // Replayed in the order they were made, since a removal followed by a set differs from the
    // reverse.
    for (const Change& c : s.pending) applyChange(values, c);
    if (!writeFile(path, serialize(values))) {
        if (!s.warned)
            std::fprintf(stderr, "igo: 設定ファイル %s に書き込めません: %s\n", s.path.c_str(),
                         std::strerror(errno));
        s.warned = true;
        return 0;
    }
    // The merged values replace the map only after the write succeeded, which also brings in what
    // other processes had saved.
    s.values.swap(values);
    s.pending.clear();
    return 1;
}
