/*
 * Finds the source line of a Lua table entry from a path such as Desc.Ranks[3][2], without running
 * the script. The Lexer cuts the source into tokens with line numbers and drops comments; the
 * Parser looks for table assignments among them and fills two maps, one from entry paths to lines
 * and one from entries that are a bare name to that name. Resolve then answers lookups from the
 * maps alone. Code other than table constructors is stepped over, not understood.
 */
#include "tools/datacheck/LuaSourceMap.h"

#include <cctype>
#include <vector>

namespace {

// End closes the token list, and the parser relies on it as a stop that is always there.
enum class Kind { Name, Number, String, Symbol, End };

struct Token {
    Kind kind = Kind::End;
    std::string text;
    int line = 0;
};

// The level of a long bracket "[[", "[=[", ... starting at `at`, or -1.
int LongBracketLevel(std::string_view source, std::size_t at) {
    if (at >= source.size() || source[at] != '[') {
        return -1;
    }
    std::size_t i = at + 1;
    // For "[==[" at 0, i stops at 3, which gives level 2. "[[" gives 0, and "[1]" gives -1 because
    // no second bracket follows.
    while (i < source.size() && source[i] == '=') {
        ++i;
    }
    return i < source.size() && source[i] == '[' ? static_cast<int>(i - at - 1) : -1;
}

class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        for (Token token = Next(); token.kind != Kind::End; token = Next()) {
            tokens.push_back(std::move(token));
        }
        // Carries the last line, and guarantees the parser at least one token even for an empty
        // source.
        tokens.push_back({Kind::End, "", line_});
        return tokens;
    }

private:
    // Yields a null character past the end, so the lookahead elsewhere needs no bounds check.
    char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
    }

    // The only place that moves at_, so newlines inside strings and comments are counted too.
    // Moving at_ directly would shift the lines of all later tokens.
    void Advance(std::size_t count = 1) {
        for (std::size_t i = 0; i < count && at_ < source_.size(); ++i) {
            line_ += source_[at_++] == '\n' ? 1 : 0;
        }
    }

    // Level 2 opens with four characters and closes with "]==]"; a bracket of another level inside
    // is plain content. One that is not closed runs to the end of the source.
    void SkipLongBracket(int level) {
        const std::string close = "]" + std::string(static_cast<std::size_t>(level), '=') + "]";
        Advance(static_cast<std::size_t>(level) + 2);
        while (at_ < source_.size() && source_.compare(at_, close.size(), close) != 0) {
            Advance();
        }
        Advance(close.size());
    }

    void SkipSpaceAndComments() {
        for (;;) {
            while (at_ < source_.size() && std::isspace(static_cast<unsigned char>(Peek()))) {
                Advance();
            }
            if (Peek() != '-' || Peek(1) != '-') {
                return;
            }
            Advance(2);
            // Decides between a block comment such as --[=[ and one that ends with the line.
            const int level = LongBracketLevel(source_, at_);
            if (level >= 0) {
                SkipLongBracket(level);
                continue;
            }
            while (at_ < source_.size() && Peek() != '\n') {
                Advance();
            }
        }
    }

    void SkipQuoted(char quote) {
        Advance();
        while (at_ < source_.size() && Peek() != quote && Peek() != '\n') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. An unescaped newline does, which keeps a missing quote from swallowing the
            // rest of the source.
            Advance(Peek() == '\\' ? 2 : 1);
        }
        Advance();
    }

    Token Next() {
        SkipSpaceAndComments();
        Token token{Kind::End, "", line_};
        if (at_ >= source_.size()) {
            return token;
        }
        const std::size_t start = at_;
        const char c = Peek();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') {
                Advance();
            }
            token.kind = Kind::Name;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1))))) {
            // A sign belongs to the number only right after an e, so 1e-5 is one token and 3-2 is
            // three.
            while (
                std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '.' ||
                ((Peek() == '-' || Peek() == '+') && (source_[at_ - 1] == 'e' || source_[at_ - 1] == 'E'))) {
                Advance();
            }
            token.kind = Kind::Number;
        } else if (c == '"' || c == '\'') {
            SkipQuoted(c);
            token.kind = Kind::String;
        } else if (const int level = LongBracketLevel(source_, at_); level >= 0) {
            // Tried before the symbols, so that "[[" is read as a string. A single "[" has level
            // -1 and falls through to be a symbol.
            SkipLongBracket(level);
            token.kind = Kind::String;
        } else {
            // Two-character operators stay whole so that "==" is not taken for the "=" of an
            // assignment, nor ".." for the dot in a path.
            const bool twoChars = (c == '=' || c == '~' || c == '<' || c == '>') && Peek(1) == '=';
            Advance(twoChars ? 2 : (c == '.' && Peek(1) == '.' ? 2 : 1));
            token.kind = Kind::Symbol;
        }
        token.text = std::string(source_.substr(start, at_ - start));
        return token;
    }

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
};

class Parser {
public:
    Parser(std::vector<Token> tokens, std::map<std::string, int>& lines,
           std::map<std::string, std::string>& aliases)
        : tokens_(std::move(tokens)), lines_(lines), aliases_(aliases) {}

    // Where no table assignment starts, it moves on by one token and tries again. Tables assigned
    // inside function bodies are therefore found as well.
    void Statements() {
        while (Current().kind != Kind::End) {
            if (!Assignment()) {
                ++at_;
            }
        }
    }

private:
    const Token& Current() const { return tokens_[at_]; }
    // Clamped to the End token, so looking beyond the list is harmless.
    const Token& Ahead(std::size_t n) const { return tokens_[std::min(at_ + n, tokens_.size() - 1)]; }
    bool IsSymbol(const Token& token, const char* text) const {
        return token.kind == Kind::Symbol && token.text == text;
    }

    // `[local] Name {. Name} = {` at the start of a statement.
    bool Assignment() {
        // Works on a copy of the position; at_ moves only after a full match, so a failed try
        // leaves the parser where it was.
        std::size_t at = at_;
        if (tokens_[at].kind == Kind::Name && tokens_[at].text == "local") {
            ++at;
        }
        if (tokens_[at].kind != Kind::Name) {
            return false;
        }
        std::string path = tokens_[at++].text;
        while (IsSymbol(tokens_[at], ".") && tokens_[at + 1].kind == Kind::Name) {
            path += "." + tokens_[at + 1].text;
            at += 2;
        }
        // The token after this one is read only once this one is known to be "=", and so not End;
        // one more token must then exist.
        if (!IsSymbol(tokens_[at], "=") || !IsSymbol(tokens_[at + 1], "{")) {
            return false;
        }
        // emplace keeps the first entry, so a path assigned twice reports the line of its first
        // table.
        lines_.emplace(path, tokens_[at + 1].line);
        at_ = at + 1;
        Constructor(path);
        return true;
    }

    // At "{": maps every entry up to the matching "}" and moves past it.
    void Constructor(const std::string& path) {
        ++at_;
        // Counts only entries without a key, as Lua does: in { 5, x = 1, 6 } the 5 is [1] and the
        // 6 is [2].
        int position = 0;
        while (Current().kind != Kind::End && !IsSymbol(Current(), "}")) {
            if (IsSymbol(Current(), ",") || IsSymbol(Current(), ";")) {
                ++at_;
                continue;
            }
            std::string entry;
            // Taken before the key is consumed, so an entry whose value starts further down is
            // reported at its key.
            const int line = Current().line;
            if (Current().kind == Kind::Name && IsSymbol(Ahead(1), "=")) {
                entry = path + "." + Current().text;
                at_ += 2;
            } else if (IsSymbol(Current(), "[")) {
                entry = BracketKey(path);
            } else {
                entry = path + "[" + std::to_string(++position) + "]";
            }
            lines_.emplace(entry, line);
            Value(entry);
        }
        if (IsSymbol(Current(), "}")) {
            ++at_;
        }
    }

    // At "[": the entry `path[n]` for an integer key, an unmappable one for any other; moves past "]=".
    std::string BracketKey(const std::string& path) {
        ++at_;
        // Only plain decimal digits give an exact path; a string key or 0x10 ends up under the
        // shared path[?].
        const bool integer = Current().kind == Kind::Number && IsSymbol(Ahead(1), "]") &&
                             Current().text.find_first_not_of("0123456789") == std::string::npos;
        const std::string entry = integer ? path + "[" + Current().text + "]" : path + "[?]";
        // Starts at 1 for the bracket just passed, so a key such as [t[1]] is skipped up to its
        // own closing bracket.
        int depth = 1;
        while (Current().kind != Kind::End && depth > 0) {
            depth += IsSymbol(Current(), "[") ? 1 : IsSymbol(Current(), "]") ? -1 : 0;
            ++at_;
        }
        if (IsSymbol(Current(), "=")) {
            ++at_;
        }
        return entry;
    }

    // One entry's value, up to the "," ";" or "}" that ends it; nested constructors belong to it.
    void Value(const std::string& entry) {
        // A value that is just a name may refer to a table defined elsewhere, so the name is kept
        // for Resolve to follow.
        if (Current().kind == Kind::Name &&
            (IsSymbol(Ahead(1), ",") || IsSymbol(Ahead(1), ";") || IsSymbol(Ahead(1), "}"))) {
            aliases_.emplace(entry, Current().text);
        }
        int depth = 0;
        while (Current().kind != Kind::End) {
            const Token& token = Current();
            // Separators count only outside parentheses and brackets, so the comma in f(1, 2) does
            // not end the entry and upset the positions after it.
            if (depth == 0 && (IsSymbol(token, ",") || IsSymbol(token, ";") || IsSymbol(token, "}"))) {
                return;
            }
            // Constructor consumes its own closing brace, which is why braces take no part in
            // depth.
            if (IsSymbol(token, "{")) {
                Constructor(entry);
                continue;
            }
            depth += IsSymbol(token, "(") || IsSymbol(token, "[") ? 1 : 0;
            depth -= (IsSymbol(token, ")") || IsSymbol(token, "]")) && depth > 0 ? 1 : 0;
            ++at_;
        }
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    std::map<std::string, int>& lines_;
    std::map<std::string, std::string>& aliases_;
};

// The path without its last key ("a.b[2]" -> "a.b"), or "" for a root.
std::string Parent(const std::string& path) {
    const std::size_t cut = path.find_last_of(".[");
    return cut == std::string::npos ? "" : path.substr(0, cut);
}

}  // namespace

// Lexer and Parser are needed only here; the parser writes straight into the two maps, which serve
// the later lookups.
LuaSourceMap::LuaSourceMap(std::string_view source) {
    Parser(Lexer(source).Tokens(), lines_, aliases_).Statements();
}

// Gives 0 when neither the path nor one of its parents is known.
int LuaSourceMap::LineOf(const std::string& path) const {
    return Resolve(path, 0);
}

int LuaSourceMap::Resolve(const std::string& path, int aliasSteps) const {
    constexpr int kMaxAliasSteps = 8;
    // Shortens the path key by key, so an unmapped entry gets the line of its nearest known
    // parent.
    for (std::string prefix = path; !prefix.empty(); prefix = Parent(prefix)) {
        const auto alias = aliases_.find(prefix);
        // With Desc = { Ranks = Rows }, the path Desc.Ranks[1] is looked up as Rows[1]. The alias
        // is tried before the line of Desc.Ranks itself, which would otherwise win with the less
        // exact place. A path that is itself the alias keeps the line where the name is written,
        // and the step count bounds the recursion.
        if (prefix != path && alias != aliases_.end() && aliasSteps < kMaxAliasSteps) {
            // Lines count from 1, so 0 means that the alias led nowhere and the search goes on
            // with this prefix.
            if (const int line = Resolve(alias->second + path.substr(prefix.size()), aliasSteps + 1)) {
                return line;
            }
        }
        const auto line = lines_.find(prefix);
        if (line != lines_.end()) {
            return line->second;
        }
    }
    return 0;
}
