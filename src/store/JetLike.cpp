#include "store/JetLike.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <vector>

namespace {

// The engine's NOCASE fold, which every = comparison of a text column uses: ASCII
// letters only. LIKE and = thus find the same rows for the same text.
QChar fold(QChar c)
{
    return c.unicode() < 0x80 ? c.toLower() : c;
}

struct Range {
    QChar low, high;
};

struct Token {
    enum Kind { Star, One, Digit, Set, Literal } kind;
    QChar literal;
    std::vector<Range> ranges;
    bool negated = false;

    bool matches(QChar c) const
    {
        switch (kind) {
        case One: return true;
        case Digit: return c >= u'0' && c <= u'9';
        case Literal: return fold(c) == fold(literal);
        case Set: return inSet(c) != negated;
        case Star: break;
        }
        return false;
    }

    bool inSet(QChar c) const
    {
        const QChar f = fold(c);
        for (const Range& r : ranges) {
            if ((c >= r.low && c <= r.high) || (f >= fold(r.low) && f <= fold(r.high)))
                return true;
        }
        return false;
    }
};

using Pattern = std::vector<Token>;

// Reads a [...] set starting at pattern[i] == '['; returns false when unclosed.
bool parseSet(QStringView pattern, qsizetype& i, Token& token)
{
    qsizetype j = i + 1;
    token = Token{Token::Set, {}, {}, false};
    if (j < pattern.size() && pattern[j] == u'!') {
        token.negated = true;
        ++j;
    }
    while (j < pattern.size() && pattern[j] != u']') {
        const QChar low = pattern[j];
        if (j + 2 < pattern.size() && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
            token.ranges.push_back({low, pattern[j + 2]});
            j += 3;
        } else {
            token.ranges.push_back({low, low});
            ++j;
        }
    }
    if (j >= pattern.size())
        return false;
    i = j;
    return true;
}

Pattern compile(QStringView pattern)
{
    Pattern tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        Token token{Token::Literal, c, {}, false};
        if (c == u'*')
            token.kind = Token::Star;
        else if (c == u'?')
            token.kind = Token::One;
        else if (c == u'#')
            token.kind = Token::Digit;
        else if (c == u'[' && !parseSet(pattern, i, token))
            token = Token{Token::Literal, c, {}, false};
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Greedy match with backtracking to the last star.
bool matches(const Pattern& tokens, QStringView text)
{
    const size_t n = tokens.size();
    size_t p = 0, star = n;
    qsizetype t = 0, starText = 0;
    while (t < text.size()) {
        if (p < n && tokens[p].kind == Token::Star) {
            star = p++;
            starText = t;
        } else if (p < n && tokens[p].matches(text[t])) {
            ++p;
            ++t;
        } else if (star != n) {
            p = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < n && tokens[p].kind == Token::Star)
        ++p;
    return p == n;
}

QStringView textOf(sqlite3_value* v)
{
    auto* data = static_cast<const char16_t*>(sqlite3_value_text16(v));
    return QStringView(data, sqlite3_value_bytes16(v) / 2);
}

void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The compiled pattern is kept while the statement reuses the same pattern value.
    auto* pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        pattern = new Pattern(compile(textOf(argv[0])));
        sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<Pattern*>(p); });
        pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    sqlite3_result_int(ctx, matches(*pattern, textOf(argv[1])) ? 1 : 0);
}

} // namespace

bool jetLike(QStringView pattern, QStringView text)
{
    return matches(compile(pattern), text);
}

void registerJetLike(sqlite3* db)
{
    sqlite3_create_function(db, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
}
