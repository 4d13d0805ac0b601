// Conversion between the Shift-JIS of data and the UTF-8 of the screen.
#pragma once
#include <cstddef>

// 1 for the first byte of a double-byte Shift-JIS character.
inline bool sjis_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

// Converts Shift-JIS to UTF-8 into out (always terminated).  Bytes that are no
// Shift-JIS are passed over.  Returns the length written.
size_t sjis_to_utf8(const char* in, char* out, size_t cap);
// Converts UTF-8 to Shift-JIS, keeping at most maxBytes bytes and never cutting
// a double-byte character; characters with no Shift-JIS form are dropped.
// out needs room for maxBytes + 1.  Returns the length written.
size_t utf8_to_sjis(const char* in, char* out, size_t maxBytes);
// Length of the longest prefix of a Shift-JIS text that fits in maxBytes
// without cutting a double-byte character.
size_t sjis_fit(const char* s, size_t maxBytes);
// Converts text in the charset iconv knows by that name to UTF-8, as
// sjis_to_utf8 does; -1 when the charset is unknown.
long text_to_utf8(const char* charset, const char* in, char* out, size_t cap);
// True when iconv knows the charset by that name.
bool charset_known(const char* charset);
// The charset a detector guesses for the bytes, by its name as iconv knows
// it, and whether it is one whose second byte may be any ASCII character
// (dbcs 1 Shift-JIS, 2 GBK, GB18030 and Big5, 0 the others); "" when the
// guess is none of UTF-8, Shift-JIS, EUC-JP, GB18030, EUC-KR and Big5.
const char* charset_guess(const char* bytes, size_t n, int& dbcs);

// Room for a name kept in UTF-8 as a file had it, terminator included.
constexpr size_t NAME_UTF8_MAX = 256;
// Copies a UTF-8 text, cut on a character boundary to fit cap - 1 bytes.
size_t utf8_copy(const char* in, char* out, size_t cap);
// The characters utf8_to_sjis(in, out, maxBytes) leaves out (no Shift-JIS
// form, or past maxBytes), in UTF-8 in lost (always terminated); returns
// how many.
int sjis_lost(const char* in, size_t maxBytes, char* lost, size_t cap);
