#include "platform/sjis.h"
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <uchardet/uchardet.h>

namespace {

size_t convert(const char* from, const char* to, const char* in, char* out, size_t cap) {
    if (cap == 0) return 0;
    out[0] = 0;
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return 0;
    char* src = const_cast<char*>(in);
    size_t srcLeft = std::strlen(in);
    char* dst = out;
    size_t dstLeft = cap - 1;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != (size_t)-1) break;
        if (errno == E2BIG) break;
        // Invalid or unconvertible input: drop one byte (one character for UTF-8).
        size_t skip = 1;
        if (std::strcmp(from, "UTF-8") == 0) {
            // A character with no form in the target goes whole; a byte that
            // is no UTF-8 goes alone.
            unsigned char c = static_cast<unsigned char>(*src);
            if (std::strcmp(to, "UTF-8") != 0)
                skip = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        } else if (std::strcmp(from, "CP932") == 0 && sjis_lead(static_cast<unsigned char>(*src)) &&
                   srcLeft > 1) {
            skip = 2;
        }
        if (skip > srcLeft) skip = srcLeft;
        src += skip;
        srcLeft -= skip;
    }
    iconv_close(cd);
    *dst = 0;
    return static_cast<size_t>(dst - out);
}

} // namespace

size_t sjis_fit(const char* s, size_t maxBytes) {
    size_t i = 0;
    while (s[i]) {
        size_t n = sjis_lead(static_cast<unsigned char>(s[i])) && s[i + 1] ? 2 : 1;
        if (i + n > maxBytes) break;
        i += n;
    }
    return i;
}

size_t sjis_to_utf8(const char* in, char* out, size_t cap) {
    return convert("CP932", "UTF-8", in, out, cap);
}

size_t utf8_to_sjis(const char* in, char* out, size_t maxBytes) {
    char buf[1024];
    convert("UTF-8", "CP932", in, buf, sizeof buf);
    size_t n = sjis_fit(buf, maxBytes);
    std::memcpy(out, buf, n);
    out[n] = 0;
    return n;
}

bool charset_known(const char* charset) {
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == (iconv_t)-1) return false;
    iconv_close(cd);
    return true;
}

long text_to_utf8(const char* charset, const char* in, char* out, size_t cap) {
    if (!charset_known(charset)) return -1;
    return static_cast<long>(convert(charset, "UTF-8", in, out, cap));
}

namespace {

// Bytes of the UTF-8 character that starts with c (1 for a stray byte).
size_t utf8_len(unsigned char c) {
    return c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
}

} // namespace

size_t utf8_copy(const char* in, char* out, size_t cap) {
    if (cap == 0) return 0;
    size_t i = 0;
    while (in[i]) {
        size_t n = utf8_len(static_cast<unsigned char>(in[i]));
        for (size_t k = 1; k < n; k++)
            if (!in[i + k]) n = k;
        if (i + n > cap - 1) break;
        i += n;
    }
    std::memcpy(out, in, i);
    out[i] = 0;
    return i;
}

int sjis_lost(const char* in, size_t maxBytes, char* lost, size_t cap) {
    size_t used = 0, out = 0;
    int count = 0;
    bool full = false; // the cut: nothing after it is kept
    if (cap > 0) lost[0] = 0;
    for (size_t i = 0; in[i];) {
        size_t n = utf8_len(static_cast<unsigned char>(in[i]));
        for (size_t k = 1; k < n; k++)
            if (!in[i + k]) n = k;
        char ch[8], sj[8];
        std::memcpy(ch, in + i, n);
        ch[n] = 0;
        const size_t m = utf8_to_sjis(ch, sj, sizeof sj - 1);
        if (m > 0 && used + m > maxBytes) full = true;
        if (m > 0 && !full) {
            used += m;
        } else {
            count++;
            if (out + n < cap) {
                std::memcpy(lost + out, ch, n);
                out += n;
                lost[out] = 0;
            }
        }
        i += n;
    }
    return count;
}

const char* charset_guess(const char* bytes, size_t n, int& dbcs) {
    dbcs = 0;
    uchardet_t u = uchardet_new();
    if (!u) return "";
    const char* name = "";
    if (uchardet_handle_data(u, bytes, n) == 0) {
        uchardet_data_end(u);
        const char* g = uchardet_get_charset(u);
        static const struct {
            const char* guess;
            const char* charset;
            int dbcs;
        } known[] = {{"UTF-8", "UTF-8", 0},     {"SHIFT_JIS", "CP932", 1}, {"EUC-JP", "EUC-JP", 0},
                     {"GB18030", "GB18030", 2}, {"GB2312", "GB18030", 2},  {"GBK", "GB18030", 2},
                     {"EUC-KR", "CP949", 0},    {"UHC", "CP949", 0},       {"BIG5", "BIG5", 2}};
        for (const auto& k : known)
            if (g && std::strcmp(g, k.guess) == 0) name = k.charset, dbcs = k.dbcs;
    }
    uchardet_delete(u);
    return name;
}
