/*
 * Turns script text into a flat list of tokens in one pass from left to right. Run skips blanks,
 * looks at the next character and picks the reader for that kind of token; a reader starts with
 * pos_ on the token's first character and leaves it just past the last. The tokens already in out_
 * steer the reading of later ones: the last one decides whether a word can be a keyword and
 * whether a dot starts a number. A fault is thrown as SyntaxError, so the caller gets either the
 * whole list or none of it.
 */
#include "platform/script/vbs/Lexer.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/script/vbs/SyntaxError.h"
#include "platform/vb/DateTime.h"

namespace vbs {

namespace {

// Spellings must be lower case, because KeywordOf lowers the name before comparing. The longest
// words here have eight letters; a longer one would also need the length limit and buffer in
// KeywordOf to grow. "rem" is absent because Run treats it as the start of a comment.
constexpr std::pair<const char*, Kw> kKeywords[] = {
    {"and", Kw::And},
    {"as", Kw::As},
    {"byref", Kw::ByRef},
    {"byval", Kw::ByVal},
    {"call", Kw::Call},
    {"case", Kw::Case},
    {"class", Kw::Class},
    {"const", Kw::Const},
    {"default", Kw::Default},
    {"dim", Kw::Dim},
    {"do", Kw::Do},
    {"each", Kw::Each},
    {"else", Kw::Else},
    {"elseif", Kw::ElseIf},
    {"empty", Kw::Empty},
    {"end", Kw::End},
    {"eqv", Kw::Eqv},
    {"erase", Kw::Erase},
    {"error", Kw::Error},
    {"exit", Kw::Exit},
    {"explicit", Kw::Explicit},
    {"false", Kw::False},
    {"for", Kw::For},
    {"function", Kw::Function},
    {"get", Kw::Get},
    {"goto", Kw::GoTo},
    {"if", Kw::If},
    {"imp", Kw::Imp},
    {"in", Kw::In},
    {"is", Kw::Is},
    {"let", Kw::Let},
    {"loop", Kw::Loop},
    {"me", Kw::Me},
    {"mod", Kw::Mod},
    {"new", Kw::New},
    {"next", Kw::Next},
    {"not", Kw::Not},
    {"nothing", Kw::Nothing},
    {"null", Kw::Null},
    {"on", Kw::On},
    {"option", Kw::Option},
    {"optional", Kw::Optional},
    {"or", Kw::Or},
    {"preserve", Kw::Preserve},
    {"private", Kw::Private},
    {"property", Kw::Property},
    {"public", Kw::Public},
    {"redim", Kw::ReDim},
    {"resume", Kw::Resume},
    {"select", Kw::Select},
    {"set", Kw::Set},
    {"step", Kw::Step},
    {"sub", Kw::Sub},
    {"then", Kw::Then},
    {"to", Kw::To},
    {"true", Kw::True},
    {"until", Kw::Until},
    {"wend", Kw::Wend},
    {"while", Kw::While},
    {"with", Kw::With},
    {"xor", Kw::Xor},
};

// The cast matters: std::isalpha is undefined for a negative char, which bytes above 127 can be.
// An underscore cannot start a name, which leaves it free to mark a line continuation.
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Integer literals take the smallest of Integer, Long, Double that holds them.
vb::Variant IntegerLiteral(double v) {
    // v is never negative, since a minus sign is a token of its own. So 32767 becomes an Integer,
    // 32768 a Long and 2147483648 a Double.
    if (v <= 32767) return vb::Variant(static_cast<int16_t>(v));
    if (v <= 2147483647.0) return vb::Variant(static_cast<int32_t>(v));
    return vb::Variant(v);
}

// &H and &O literals wrap into Integer or Long as their bit patterns (&HFFFF is -1).
vb::Variant BitPatternLiteral(uint64_t v) {
    // The value decides the width, not the number of digits written: &H8000 is the Integer -32768,
    // &H10000 is the Long 65536 and &HFFFFFFFF is the Long -1.
    if (v <= 0xFFFF) return vb::Variant(static_cast<int16_t>(static_cast<uint16_t>(v)));
    if (v <= 0xFFFFFFFFull) return vb::Variant(static_cast<int32_t>(static_cast<uint32_t>(v)));
    return vb::Variant(static_cast<double>(v));
}

// Good for one Run only, which moves the token list out at the end. It reads the text through a
// view, so the text must stay alive until Run returns.
class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    std::vector<Token> Run() {
        while (true) {
            bool space = SkipSpaceAndContinuations();
            if (pos_ >= s_.size()) break;
            char c = s_[pos_];
            Token t;
            t.line = line_;
            t.column = Column();
            t.spaceBefore = space;
            // The line break itself is left in place, so the next round still turns it into the
            // statement end that closes the code before the comment.
            if (c == '\'') {
                SkipToLineEnd();
                continue;
            }
            if (c == '\r' || c == '\n') {
                NewLine();
                // Line and column were taken before NewLine moved on, so this token is placed on
                // the line it ends.
                t.kind = Tok::EndOfStatement;
                t.lineEnd = true;
                Push(std::move(t));
                continue;
            }
            if (c == ':') {
                ++pos_;
                t.kind = Tok::EndOfStatement;
                Push(std::move(t));
                continue;
            }
            if (IsNameStart(c)) {
                size_t start = pos_;
                while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
                t.text = std::string(s_.substr(start, pos_ - start));
                t.kind = Tok::Name;
                // After a dot every word is a member name, even "End" or "Type".
                bool afterDot =
                    !out_.empty() && out_.back().kind == Tok::Op && out_.back().text == "." && !space;
                t.keyword = afterDot ? Kw::None : KeywordOf(t.text);
                // The test comes after the whole word is read, so "remark" stays a name, and a
                // member called "rem" after a dot is not taken for a comment.
                if (!afterDot && t.keyword == Kw::None && EqualsNoCase(t.text, "rem")) {
                    SkipToLineEnd();
                    continue;
                }
                Push(std::move(t));
                continue;
            }
            // The brackets are dropped and keyword keeps its default None, so [end] is an ordinary
            // name spelled "end".
            if (c == '[') {
                size_t end = s_.find(']', pos_);
                if (end == std::string_view::npos) throw SyntaxError(1032, t.line, t.column);
                t.text = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
                t.kind = Tok::Name;
                pos_ = end + 1;
                Push(std::move(t));
                continue;
            }
            if (IsDigit(c) ||
                (c == '.' && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]) && DotStartsNumber(space))) {
                t.kind = Tok::Literal;
                t.value = Number(t);
                Push(std::move(t));
                continue;
            }
            if (c == '"') {
                t.kind = Tok::Literal;
                t.value = String(t);
                Push(std::move(t));
                continue;
            }
            if (c == '#') {
                t.kind = Tok::Literal;
                t.value = DateLiteral(t);
                Push(std::move(t));
                continue;
            }
            // An ampersand starts a number only before H, O or an octal digit: &17 is 15. Before
            // anything else, as in a & b, it falls through to Operator.
            if (c == '&' && pos_ + 1 < s_.size()) {
                char n = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_ + 1])));
                if (n == 'H' || n == 'O' || (n >= '0' && n <= '7')) {
                    t.kind = Tok::Literal;
                    t.value = Radix(t);
                    Push(std::move(t));
                    continue;
                }
            }
            t.kind = Tok::Op;
            t.text = Operator(t);
            Push(std::move(t));
        }
        // Text without a final line break still gets its last statement closed. Empty text yields
        // EndOfText alone, because Push drops a leading statement end.
        Token end;
        end.kind = Tok::EndOfStatement;
        end.lineEnd = true;
        end.line = line_;
        end.column = Column();
        Push(end);
        end.kind = Tok::EndOfText;
        out_.push_back(end);
        return std::move(out_);
    }

private:
    static bool EqualsNoCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }

    int Column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

    // Keeps the list free of a leading EndOfStatement and of two in a row. For "a :" followed by a
    // line break, one token remains: it keeps the position of the colon and gains lineEnd.
    void Push(Token t) {
        // Blank lines and repeated separators carry no meaning, but a line end among them must stay
        // visible: it ends a single-line If.
        if (t.kind == Tok::EndOfStatement && (out_.empty() || out_.back().kind == Tok::EndOfStatement)) {
            if (!out_.empty() && t.lineEnd) out_.back().lineEnd = true;
            return;
        }
        out_.push_back(std::move(t));
    }

    // Expects pos_ on a line break character. CR LF counts as one line, and so does either
    // character alone; line_ and lineStart_ must change together or Column would measure from the
    // wrong line.
    void NewLine() {
        if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    void SkipToLineEnd() {
        while (pos_ < s_.size() && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
    }

    // Skips blanks and "_" line continuations; true when anything was skipped.
    bool SkipSpaceAndContinuations() {
        bool skipped = false;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
                ++pos_;
                skipped = true;
                continue;
            }
            if (c == '_' && (pos_ + 1 >= s_.size() || !IsNameChar(s_[pos_ + 1]))) {
                // Looks ahead with p so that pos_ stays on the underscore when other text follows
                // it; Operator then rejects it with 1032.
                size_t p = pos_ + 1;
                while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t')) ++p;
                if (p < s_.size() && (s_[p] == '\r' || s_[p] == '\n')) {
                    pos_ = p;
                    // No token is pushed, so the statement runs on, while later tokens still
                    // report their true line.
                    NewLine();
                    skipped = true;
                    continue;
                }
                if (p >= s_.size()) {
                    pos_ = p;
                    continue;
                }
            }
            break;
        }
        return skipped;
    }

    // Tells .5 from member access. In f(.5) the token before the dot is "(", so a number starts;
    // directly after a name, a literal or ")" the dot is an operator. A space before the dot makes
    // it a number again.
    bool DotStartsNumber(bool space) const {
        if (out_.empty() || space) return true;
        const Token& p = out_.back();
        return !(p.kind == Tok::Name || p.kind == Tok::Literal || (p.kind == Tok::Op && p.text == ")"));
    }

    // A decimal point or an exponent makes the result a Double whatever its size: 1000 is an
    // Integer, but 1e3 and 1000. are Doubles.
    vb::Variant Number(const Token& t) {
        size_t start = pos_;
        bool real = false;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            real = true;
            ++pos_;
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            size_t p = pos_ + 1;
            if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
            // An exponent needs at least one digit after its optional sign, so 1e and 1e+ are
            // errors.
            if (p >= s_.size() || !IsDigit(s_[p])) throw SyntaxError(1031, t.line, t.column);
            while (p < s_.size() && IsDigit(s_[p])) ++p;
            pos_ = p;
            real = true;
        }
        // In 12abc the column reported is that of the letter a, not of the number's start.
        if (pos_ < s_.size() && IsNameStart(s_[pos_])) throw SyntaxError(1025, t.line, Column());
        // The copy gives strtod the terminating null that a view does not promise.
        double v = std::strtod(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
        // Catches a number too large for a Double, such as 1e999, which strtod returns as
        // infinity.
        if (std::isinf(v)) throw SyntaxError(1031, t.line, t.column);
        return real ? vb::Variant(v) : IntegerLiteral(v);
    }

    vb::Variant String(const Token& t) {
        std::string out;
        ++pos_;
        while (true) {
            // A string cannot span lines, and the error points at its opening quote.
            if (pos_ >= s_.size() || s_[pos_] == '\r' || s_[pos_] == '\n')
                throw SyntaxError(1033, t.line, t.column);
            char c = s_[pos_++];
            if (c == '"') {
                // Two quotes in a row stand for one quote inside the string, so "a""b" holds a"b;
                // a single quote ends it.
                if (pos_ < s_.size() && s_[pos_] == '"') {
                    out += '"';
                    ++pos_;
                    continue;
                }
                return vb::Variant(std::move(out));
            }
            out += c;
        }
    }

    vb::Variant DateLiteral(const Token& t) {
        // Stopping at a line break keeps a forgotten closing # from taking in the lines that
        // follow.
        size_t end = s_.find_first_of("#\r\n", pos_ + 1);
        if (end == std::string_view::npos || s_[end] != '#') throw SyntaxError(1032, t.line, t.column);
        std::string_view body = s_.substr(pos_ + 1, end - pos_ - 1);
        double serial = 0;
        if (!vb::TryParseDate(body, serial)) throw SyntaxError(1032, t.line, t.column);
        pos_ = end + 1;
        return vb::Variant::FromDate(serial);
    }

    vb::Variant Radix(const Token& t) {
        ++pos_;  // '&'
        int base = 8;
        char n = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
        if (n == 'H') base = 16;
        // With no letter, as in &17, pos_ already stands on the first octal digit and must not
        // move.
        if (n == 'H' || n == 'O') ++pos_;
        uint64_t v = 0;
        size_t digits = 0;
        while (pos_ < s_.size()) {
            int d = -1;
            char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
            if (c >= '0' && c <= '9') d = c - '0';
            if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0 || d >= base) break;
            v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
            // Checking after each digit keeps v within 32 bits, so the next multiplication cannot
            // overflow 64 bits.
            if (v > 0xFFFFFFFFull) throw SyntaxError(1031, t.line, t.column);
            ++pos_;
            ++digits;
        }
        // The count tells &H with nothing after it, an error, from &H0, since v is zero in both.
        if (digits == 0) throw SyntaxError(1031, t.line, t.column);
        if (pos_ < s_.size() && s_[pos_] == '&') ++pos_;
        return BitPatternLiteral(v);
    }

    std::string Operator(const Token& t) {
        // These are tried before single characters, or <= would come out as < and =.
        static constexpr std::array<const char*, 3> two = {"<=", ">=", "<>"};
        for (const char* op : two) {
            if (s_.substr(pos_, 2) == op) {
                pos_ += 2;
                return op;
            }
        }
        char c = s_[pos_];
        if (std::string_view("+-*/\\^&=<>(),.").find(c) == std::string_view::npos)
            throw SyntaxError(1032, t.line, t.column);
        ++pos_;
        return std::string(1, c);
    }

    std::string_view s_;
    size_t pos_ = 0;
    // Offset of the current line's first character, from which Column counts bytes starting at 1;
    // a tab counts as one.
    size_t lineStart_ = 0;
    int line_ = 1;
    std::vector<Token> out_;
};

}  // namespace

Kw KeywordOf(std::string_view name) {
    // Must come before the copy: it keeps the name within the nine-byte buffer, and a longer name
    // cannot match the table anyway.
    if (name.size() > 8) return Kw::None;
    char lower[9] = {};
    for (size_t i = 0; i < name.size(); ++i)
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    std::string_view key(lower, name.size());
    for (const auto& [word, kw] : kKeywords)
        if (key == word) return kw;
    return Kw::None;
}

// Each call gets a fresh Lexer, so no state carries over. Tokens hold their own copies of names,
// so the result may outlive the script text.
std::vector<Token> Tokenize(std::string_view text) {
    return Lexer(text).Run();
}

}  // namespace vbs
