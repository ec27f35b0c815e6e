#pragma once
// Splits script text into tokens. Names and keywords are case-insensitive; a token keeps its
// position so that errors can name the line and column of the fault.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Variant.h"

namespace vbs {

enum class Tok {
    Name,            // identifier or keyword (see Token::keyword)
    Literal,         // number, string or date (Token::value)
    Op,              // operator or punctuation (Token::text)
    EndOfStatement,  // new line or ':'
    EndOfText,
};

enum class Kw {
    None,
    And,
    As,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Default,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Error,
    Exit,
    Explicit,
    False,
    For,
    Function,
    Get,
    GoTo,
    If,
    Imp,
    In,
    Is,
    Let,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Optional,
    Or,
    Preserve,
    Private,
    Property,
    Public,
    ReDim,
    Resume,
    Select,
    Set,
    Step,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

struct Token {
    Tok kind = Tok::EndOfText;
    Kw keyword = Kw::None;
    std::string text;  // the name as written, or the operator
    vb::Variant value;
    int line = 1;
    int column = 1;
    // A space came before this token: "f (x)" passes x by value, "f(x)" is a call.
    bool spaceBefore = false;
    // An EndOfStatement that ends a line (not a ':'): it also ends a single-line If.
    bool lineEnd = false;
};

// Raises SyntaxError: 1032 invalid character, 1033 unterminated string, 1031 invalid number.
std::vector<Token> Tokenize(std::string_view text);

Kw KeywordOf(std::string_view name);

}  // namespace vbs
