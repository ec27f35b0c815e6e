/*
 * Splits script text into tokens held as byte offsets, then uses those tokens either to list the
 * functions declared outside braces or to build an edited copy of the text. The rewriter first
 * pairs up brackets, then walks the tokens once, queuing edits for loop conditions and for
 * assignments to call results. The edits are sorted and spliced into the output at the end. Since
 * offsets refer to the original text throughout, that text must stay alive and unchanged while
 * tokens are in use.
 */
#include "platform/script/JsSource.h"

#include <algorithm>
#include <array>
#include <optional>

namespace script::js {

namespace {

bool IsIdentStart(char c) {
    // Bytes from 0x80 up count as letters, so a character encoded in several bytes stays within
    // one identifier token.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentPart(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Longest first, so that ">>>=" is not read as ">>" and ">=".
constexpr std::array<std::string_view, 26> kLongPunctuators = {
    ">>>=", "===", "!==", "**=", "<<=", ">>=", ">>>", "...", "=>", "==", "!=", "<=", ">=",
    "&&",   "||",  "++",  "--",  "+=",  "-=",  "*=",  "/=",  "%=", "&=", "|=", "^=", "<<"};

bool IsKeywordBeforeExpression(std::string_view word) {
    static constexpr std::array<std::string_view, 13> words = {
        "return", "typeof", "instanceof", "in", "of",   "new",  "delete",
        "void",   "throw",  "case",       "do", "else", "yield"};
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Keeps a keyword from being taken for a call target: in `return (a).b(1) = 2` the target must
// start at the parenthesis, not at `return`.
bool IsReservedWord(std::string_view word) {
    static constexpr std::array<std::string_view, 20> words = {
        "if",   "while", "for",  "switch", "catch", "function", "return", "typeof", "new",   "delete",
        "void", "throw", "case", "do",     "else",  "in",       "with",   "var",    "const", "let"};
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Expects i on the opening quote and returns the offset just past the closing one. A line break
// also ends a ' or " string, which limits an unclosed quote to its own line; a backquoted string
// may span lines and becomes one token, so nothing inside it is rewritten.
size_t SkipQuoted(std::string_view code, size_t i, char quote) {
    for (++i; i < code.size(); ++i) {
        if (code[i] == '\\') {
            ++i;
        } else if (code[i] == quote || (quote != '`' && code[i] == '\n')) {
            return i + 1;
        }
    }
    return code.size();
}

// A slash inside a character class does not end the literal: `/[/]/g` is one token, flags
// included. At a line break it stops before the break.
size_t SkipRegex(std::string_view code, size_t i) {
    bool inClass = false;
    for (++i; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\n') {
            return i;
        } else if (c == '[') {
            inClass = true;
        } else if (c == ']') {
            inClass = false;
        } else if (c == '/' && !inClass) {
            ++i;
            while (i < code.size() && IsIdentPart(code[i])) ++i;
            return i;
        }
    }
    return code.size();
}

// Tells a regex from a division by the token before the slash. In `a / b` the slash follows a name
// and divides; in `x = /b/` it follows an operator and opens a literal. Comments have been ruled
// out by the caller.
bool RegexMayStart(std::string_view code, const std::vector<Token>& tokens) {
    if (tokens.empty()) return true;
    const Token& last = tokens.back();
    const std::string_view text = code.substr(last.begin, last.end - last.begin);
    switch (last.kind) {
        case Token::Identifier: return IsKeywordBeforeExpression(text);
        case Token::Number:
        case Token::String:
        case Token::Regex: return false;
        case Token::Punctuator: return text != ")" && text != "]";
    }
    return false;
}

// True when a token leaves an operand to follow, so that `function` after it starts an expression.
bool ExpressionExpectedAfter(const Token& token, std::string_view text) {
    if (token.kind == Token::Identifier) return IsKeywordBeforeExpression(text);
    if (token.kind != Token::Punctuator) return false;
    return text != ";" && text != "}" && text != "{" && text != ")" && text != "]";
}

// Replaces `removed` bytes at `pos` of the original text; with `removed` 0 it is a pure insertion.
struct Edit {
    size_t pos;
    size_t removed;
    std::string inserted;
};

class Rewriter {
public:
    explicit Rewriter(std::string_view code)
        : code_(code), tokens_(Tokenize(code)), match_(tokens_.size(), npos) {
        // Each closer pairs with the latest open bracket whatever its kind, so callers that need a
        // parenthesis check the partner's text. Brackets left without a partner keep npos.
        std::vector<size_t> open;
        for (size_t i = 0; i < tokens_.size(); ++i) {
            if (Is(i, "(") || Is(i, "[") || Is(i, "{")) {
                open.push_back(i);
            } else if ((Is(i, ")") || Is(i, "]") || Is(i, "}")) && !open.empty()) {
                match_[i] = open.back();
                match_[open.back()] = i;
                open.pop_back();
            }
        }
    }

    std::string Run() {
        for (size_t i = 0; i < tokens_.size(); ++i) {
            if (Is(i, "while")) AddLoopTick(i);
            if (Is(i, "for")) AddForTick(i);
            if (Is(i, ")") && IsAssignment(i + 1)) RewriteIndexedAssignment(i);
        }
        // The sort must be stable, because two insertions can share a position. In `while (a(1) =
        // 2)` the tick is queued before the indexed reference, both ahead of `a`, and that order
        // has to survive to give `__jxTick() && (__jxRef(a, "", [1]).v = 2)`.
        std::stable_sort(edits_.begin(), edits_.end(),
                         [](const Edit& a, const Edit& b) { return a.pos < b.pos; });
        std::string out;
        size_t copied = 0;
        for (const Edit& edit : edits_) {
            out.append(code_.substr(copied, edit.pos - copied));
            out.append(edit.inserted);
            copied = edit.pos + edit.removed;
        }
        out.append(code_.substr(copied));
        return out;
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    std::string_view Text(size_t i) const {
        return code_.substr(tokens_[i].begin, tokens_[i].end - tokens_[i].begin);
    }
    bool Is(size_t i, std::string_view text) const {
        return i < tokens_.size() &&
               (tokens_[i].kind == Token::Punctuator || tokens_[i].kind == Token::Identifier) &&
               Text(i) == text;
    }
    bool IsAssignment(size_t i) const {
        static constexpr std::array<std::string_view, 13> ops = {
            "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", ">>>=", "**="};
        return i < tokens_.size() && tokens_[i].kind == Token::Punctuator &&
               std::find(ops.begin(), ops.end(), Text(i)) != ops.end();
    }
    bool IsName(size_t i) const {
        return i < tokens_.size() && tokens_[i].kind == Token::Identifier && !IsReservedWord(Text(i));
    }

    void Insert(size_t pos, std::string text) { edits_.push_back({pos, 0, std::move(text)}); }
    // Takes a token index, whereas Insert takes a byte offset.
    void Replace(size_t token, std::string text) {
        edits_.push_back({tokens_[token].begin, tokens_[token].end - tokens_[token].begin, std::move(text)});
    }

    // Turns `i < 5` into `__jxTick() && (i < 5)`. The added parentheses keep a condition such as
    // `a || b` whole, since && binds tighter. The loop goes on only while the helper returns a
    // true value.
    void WrapCondition(size_t afterOpen, size_t close) {
        // An empty condition, as in `for (;;)`, has nothing to combine with, so the call becomes
        // the whole condition.
        if (afterOpen == close) {
            Insert(tokens_[close].begin, std::string(kTickFunction) + "()");
            return;
        }
        Insert(tokens_[afterOpen].begin, std::string(kTickFunction) + "() && (");
        Insert(tokens_[close].begin, ")");
    }

    // Also serves do-while, whose condition follows its closing `while`.
    void AddLoopTick(size_t keyword) {
        const size_t open = keyword + 1;
        if (!Is(open, "(") || match_[open] == npos) return;
        WrapCondition(open + 1, match_[open]);
    }

    void AddForTick(size_t keyword) {
        const size_t open = keyword + 1;
        if (!Is(open, "(") || match_[open] == npos) return;
        const size_t close = match_[open];
        std::vector<size_t> semicolons;
        for (size_t i = open + 1; i < close; ++i) {
            // Jumps over nested brackets, so semicolons in a function body inside the loop header
            // are not counted. The npos test comes first because npos compares greater than every
            // index.
            if (match_[i] != npos && match_[i] > i) {
                i = match_[i];
            } else if (Is(i, ";")) {
                semicolons.push_back(i);
            }
        }
        if (semicolons.size() != 2) return;  // for (x in y) ends by itself
        WrapCondition(semicolons[0] + 1, semicolons[1]);
    }

    // The first token of the expression that ends at token `last` and is followed by ".Name(".
    std::optional<size_t> ChainStart(size_t last) const {
        size_t t = last;
        // Walks left one link at a time. For `x.a(1).b(2) = 3` it starts at the `)` after 1, jumps
        // to its `(`, steps to `a`, crosses the dot to `x` and returns that token.
        for (;;) {
            if (Is(t, ")") || Is(t, "]")) {
                const size_t open = match_[t];
                if (open == npos) return std::nullopt;
                if (open > 0 &&
                    (IsName(open - 1) || Is(open - 1, ")") || Is(open - 1, "]") || Is(open - 1, "this"))) {
                    t = open - 1;
                    continue;
                }
                // With no callee before it, a parenthesis is a grouping that can begin the target;
                // a square bracket is an array literal, and the assignment is left as written.
                return Is(t, ")") ? std::optional<size_t>(open) : std::nullopt;
            }
            if (!IsName(t) && !Is(t, "this")) return std::nullopt;
            if (t >= 2 && Is(t - 1, ".")) {
                t -= 2;
                continue;
            }
            return t;
        }
    }

    // Uses three edits: for `d.Item(1) = 5`, the helper call opens before `d`, `.Item(` becomes `,
    // "Item", [`, and the closing parenthesis becomes `]).v`. The operator stays untouched, so
    // `+=` reads and then writes `v`.
    void RewriteIndexedAssignment(size_t close) {
        const size_t open = match_[close];
        if (open == npos || open == 0 || !Is(open, "(") || !IsName(open - 1)) return;
        const size_t name = open - 1;
        if (name >= 1 && Is(name - 1, "function")) return;
        const std::string quotedName = "\"" + std::string(Text(name)) + "\"";
        if (name >= 2 && Is(name - 1, ".")) {
            const std::optional<size_t> start = ChainStart(name - 2);
            if (!start) return;
            Insert(tokens_[*start].begin, std::string(kIndexedRefFunction) + "(");
            edits_.push_back({tokens_[name - 1].begin, tokens_[open].end - tokens_[name - 1].begin,
                              ", " + quotedName + ", ["});
        } else {
            if (name >= 1 && Is(name - 1, ".")) return;
            Insert(tokens_[name].begin, std::string(kIndexedRefFunction) + "(");
            Replace(open, ", \"\", [");
        }
        Replace(close, "]).v");
    }

    std::string_view code_;
    // Must be declared before match_, whose initial size comes from it.
    std::vector<Token> tokens_;
    // For each bracket token, the index of its partner; npos for everything else.
    std::vector<size_t> match_;
    std::vector<Edit> edits_;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view code) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const size_t start = i;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++i;
        } else if (code.substr(i, 2) == "//") {
            while (i < code.size() && code[i] != '\n') ++i;
        } else if (code.substr(i, 2) == "/*") {
            const size_t endComment = code.find("*/", i + 2);
            i = endComment == std::string_view::npos ? code.size() : endComment + 2;
        } else if (IsIdentStart(c)) {
            while (i < code.size() && IsIdentPart(code[i])) ++i;
            tokens.push_back({Token::Identifier, start, i});
        } else if (IsDigit(c) || (c == '.' && i + 1 < code.size() && IsDigit(code[i + 1]))) {
            // A sign belongs to the number only right after e or E: `1e-5` is one token, `1-5` is
            // three.
            while (i < code.size() &&
                   (IsIdentPart(code[i]) || code[i] == '.' ||
                    ((code[i] == '+' || code[i] == '-') && (code[i - 1] == 'e' || code[i - 1] == 'E'))))
                ++i;
            tokens.push_back({Token::Number, start, i});
        } else if (c == '"' || c == '\'' || c == '`') {
            i = SkipQuoted(code, i, c);
            tokens.push_back({Token::String, start, i});
        } else if (c == '/' && RegexMayStart(code, tokens)) {
            i = SkipRegex(code, i);
            tokens.push_back({Token::Regex, start, i});
        } else {
            // Any character not matched above becomes a one-byte punctuator, so the scan moves
            // forward on every pass.
            size_t length = 1;
            for (std::string_view p : kLongPunctuators) {
                if (code.substr(i, p.size()) == p) {
                    length = p.size();
                    break;
                }
            }
            i += length;
            tokens.push_back({Token::Punctuator, start, i});
        }
    }
    return tokens;
}

std::vector<ProcedureInfo> DeclaredFunctions(std::string_view code) {
    const std::vector<Token> tokens = Tokenize(code);
    auto text = [&](size_t i) { return code.substr(tokens[i].begin, tokens[i].end - tokens[i].begin); };
    std::vector<ProcedureInfo> found;
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view t = text(i);
        if (tokens[i].kind == Token::Punctuator && t == "{") ++depth;
        if (tokens[i].kind == Token::Punctuator && t == "}") --depth;
        // The outer scan does not skip a body once it has been examined; the brace depth is what
        // excludes nested functions.
        if (depth != 0 || t != "function" || tokens[i].kind != Token::Identifier) continue;
        if (i + 2 >= tokens.size() || tokens[i + 1].kind != Token::Identifier || text(i + 2) != "(") continue;
        if (i > 0 && ExpressionExpectedAfter(tokens[i - 1], text(i - 1))) continue;  // a function expression
        ProcedureInfo info;
        info.name = std::string(text(i + 1));
        size_t j = i + 3;
        // Counts names that directly follow `(` or `,` at the outer level, so `(a, b)` gives 2.
        // The loop leaves j on the token after the closing parenthesis, where the body scan
        // starts.
        for (int parens = 1; j < tokens.size() && parens > 0; ++j) {
            const std::string_view p = text(j);
            if (p == "(") ++parens;
            if (p == ")") --parens;
            if (parens == 1 && tokens[j].kind == Token::Identifier &&
                (text(j - 1) == "(" || text(j - 1) == ","))
                ++info.numArgs;
        }
        // The body: look for a return with a value outside nested functions.
        int bodyDepth = 0;
        // Brace depth inside the outermost nested function, or -1 outside one. In `function f() {
        // function g() { return 1; } }` it is 2 while g is read, so g's return is not credited to
        // f; the brace closing g resets it.
        int nestedAt = -1;
        for (; j < tokens.size(); ++j) {
            const std::string_view p = text(j);
            if (p == "{") ++bodyDepth;
            if (p == "}" && --bodyDepth == 0) break;
            if (p == "}" && bodyDepth < nestedAt) nestedAt = -1;
            if (p == "function" && nestedAt < 0) nestedAt = bodyDepth + 1;
            if (p == "return" && nestedAt < 0 && j + 1 < tokens.size() && text(j + 1) != ";" &&
                text(j + 1) != "}")
                info.hasReturnValue = true;
        }
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const ProcedureInfo& p) { return p.name == info.name; });
        if (!known) found.push_back(std::move(info));
    }
    return found;
}

std::string RewriteForHost(std::string_view code) {
    return Rewriter(code).Run();
}

}  // namespace script::js
