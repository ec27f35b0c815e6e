// Small programs and what they leave in the variable r (or the error they stop with).
#include <gtest/gtest.h>

#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/script/vbs/tests/CaseNames.h"
#include "platform/vb/Conversions.h"

namespace vbs {
namespace {

// Runs short scripts through a new engine and compares the text of their variable r with the
// expected one. The programs sit in five tables by subject: statements, argument passing,
// operators, arrays with built-in functions, and classes with error handling. All share one row
// type and one test body, so a new case is just a new row. A program has to assign r itself; what
// it leaves in other variables is not looked at.
struct Case {
    // Becomes the test's name as well, so it must be unique within its table even after spaces and
    // punctuation are turned into '_': "single-line if with else" runs as
    // single_line_if_with_else.
    const char* what;
    const char* code;
    const char* expected;  // CStr(r)
};

// The engine lives for this one call, so no variable, class or procedure passes from one program
// to the next. r is read by a separate Eval once the code has finished, which means it must be a
// global: a value given to a local of the same name would not be seen. A ScriptError is not
// handled here but goes on to the test, which reports it.
std::string Result(const std::string& code) {
    VBScriptEngine engine;
    engine.AddCode(code);
    return vb::CStr(engine.Eval("r"));
}

// Many programs count or append without setting a start value, as an unset variable is Empty and
// acts as 0 or "". After a full For loop the counter is one step past the limit (1 To 3 leaves 4),
// while Exit For leaves it as it was. A body may move the counter: with i = i + 1 inside 1 To 10,
// the passes begin at 1, 3, 5, 7 and 9, so n is 5. In a single-line If, the statements joined by
// colons belong to their branch. Erase empties a fixed array but keeps its bounds, whereas a
// dynamic one loses them and UBound raises error 9.
const Case kStatements[] = {
    {"if block",
     "x = 5\nIf x > 3 Then\n r = \"big\"\nElseIf x > 1 Then\n r = \"mid\"\nElse\n r = \"small\"\nEnd If",
     "big"},
    {"elseif taken", "x = 2\nIf x > 3 Then\n r = 1\nElseIf x > 1 Then\n r = 2\nElse\n r = 3\nEnd If", "2"},
    {"else taken", "x = 0\nIf x > 3 Then\n r = 1\nElseIf x > 1 Then\n r = 2\nElse\n r = 3\nEnd If", "3"},
    {"single-line if with else", "x = 1 : If x = 1 Then r = \"a\" : r = r & \"b\" Else r = \"c\"", "ab"},
    {"single-line if else branch", "x = 2 : If x = 1 Then r = \"a\" Else r = \"c\" : r = r & \"d\"", "cd"},
    {"null condition is false", "If Null Then r = 1 Else r = 2", "2"},
    {"select case lists",
     "For Each v In Array(1, 4, 7, \"x\")\n Select Case v\n  Case 1, 2\n   r = r & \"a\"\n"
     "  Case 3, 4, 5\n   r = r & \"b\"\n  Case \"x\"\n   r = r & \"x\"\n  Case Else\n   r = r & \"e\"\n"
     " End Select\nNext",
     "abex"},
    {"for with step", "For i = 10 To 1 Step -3\n r = r & i & \",\"\nNext", "10,7,4,1,"},
    {"for counter after loop", "For i = 1 To 3\nNext\nr = i", "4"},
    {"for with fractional step", "For x = 0 To 1 Step 0.25\n n = n + 1\nNext\nr = n", "5"},
    {"for body changes counter", "For i = 1 To 10\n i = i + 1\n n = n + 1\nNext\nr = n", "5"},
    {"for never entered", "r = \"none\"\nFor i = 5 To 1\n r = \"ran\"\nNext", "none"},
    {"exit for", "For i = 1 To 100\n If i = 4 Then Exit For\nNext\nr = i", "4"},
    {"nested for", "For i = 1 To 3\n For j = 1 To i\n  n = n + 1\n Next\nNext\nr = n", "6"},
    {"for each over array", "For Each x In Array(\"a\", \"b\", \"c\")\n r = x & r\nNext", "cba"},
    {"do while", "Do While i < 5\n i = i + 2\nLoop\nr = i", "6"},
    {"do until", "Do Until i >= 5\n i = i + 2\nLoop\nr = i", "6"},
    {"loop while runs once", "Do\n i = i + 1\nLoop While False\nr = i", "1"},
    {"loop until", "Do\n i = i + 1\nLoop Until i = 3\nr = i", "3"},
    {"exit do", "Do\n i = i + 1\n If i = 7 Then Exit Do\nLoop\nr = i", "7"},
    {"exit do leaves the inner loop only", "For k = 1 To 2\n Do\n  Exit Do\n Loop\n n = n + 1\nNext\nr = n",
     "2"},
    {"while wend", "While i < 3\n i = i + 1\nWend\nr = i", "3"},
    {"colon separators and comments", "a = 1 : b = 2 ' comment\nRem another\nr = a + b", "3"},
    {"line continuation", "r = 1 + _\n    2 + _\n    3", "6"},
    {"const", "Const K = 5, L = \"x\"\nr = K & L", "5x"},
    {"negative const", "Const K = -5\nr = K * 2", "-10"},
    {"erase dynamic array", "ReDim a(3)\nErase a\nOn Error Resume Next\nx = UBound(a)\nr = Err.Number", "9"},
    {"erase fixed array empties it", "Dim a(2)\na(1) = 5\nErase a\nr = IsEmpty(a(1)) & UBound(a)", "True2"},
    {"with block",
     "Class P\n Public Name\nEnd Class\nSet o = New P\nWith o\n .Name = \"w\"\n r = .Name & \"!\"\nEnd With",
     "w!"},
    {"nested with",
     "Class P\n Public Name\n Public Child\nEnd Class\nSet o = New P\nSet o.Child = New P\n"
     "With o\n .Name = \"a\"\n With .Child\n  .Name = \"b\"\n End With\n r = .Name & o.Child.Name\nEnd With",
     "ab"},
    {"call with and without parentheses",
     "Dim r\nSub Add(x, y)\n r = r + x + y\nEnd Sub\nAdd 1, 2\nCall Add(3, 4)\nAdd (5), 6", "21"},
    {"function result by assignment", "Function Twice(x)\n Twice = x * 2\nEnd Function\nr = Twice(Twice(3))",
     "12"},
    {"function result accumulates",
     "Function Seq(n)\n For i = 1 To n\n  Seq = Seq & i\n Next\nEnd Function\nr = Seq(4)", "1234"},
    {"exit function",
     "Function F(x)\n F = 1\n If x Then Exit Function\n F = 2\nEnd Function\nr = F(True) & F(False)", "12"},
    {"exit sub", "Dim r\nSub S()\n r = \"a\"\n Exit Sub\n r = \"b\"\nEnd Sub\nS", "a"},
    {"recursion",
     "Function Fact(n)\n If n <= 1 Then\n  Fact = 1\n Else\n  Fact = n * Fact(n - 1)\n End If\nEnd Function\n"
     "r = Fact(10)",
     "3628800"},
    {"procedures used before definition", "r = Later(2)\nFunction Later(x)\n Later = x + 1\nEnd Function",
     "3"},
    {"optional parameter",
     "Function F(a, Optional b = 10)\n F = a + b\nEnd Function\nr = F(1) & \",\" & F(1, 2)", "11,3"},
    {"local variables are separate", "x = 1\nSub S()\n Dim x\n x = 2\nEnd Sub\nS\nr = x", "1"},
    {"globals seen from procedures", "Dim g\ng = 1\nSub S()\n g = g + 1\nEnd Sub\nS\nS\nr = g", "3"},
    {"implicit local in procedure", "Sub S()\n y = 5\nEnd Sub\nS\nr = IsEmpty(Eval(\"y\"))", "True"},
    {"private and public globals", "Private a\nPublic b\na = 1 : b = 2\nr = a + b", "3"},
    {"set and nothing",
     "Class C\nEnd Class\nSet o = New C\nSet p = o\nr = (o Is p) & (o Is Nothing)\nSet o = Nothing\n"
     "r = r & (o Is Nothing)",
     "TrueFalseTrue"},
    {"execute global",
     "ExecuteGlobal \"Function G()\" & vbCrLf & \"G = 42\" & vbCrLf & \"End Function\"\nr = G()", "42"},
    {"execute sees locals",
     "Function F()\n Dim v\n v = 1\n Execute \"v = v + 5\"\n F = v\nEnd Function\nr = F()", "6"},
    {"eval sees locals", "Function F(a)\n F = Eval(\"a * 3\")\nEnd Function\nr = F(4)", "12"},
    {"getref", "Function Sq(x)\n Sq = x * x\nEnd Function\nSet f = GetRef(\"Sq\")\nr = f(7)", "49"},
};

// An argument is shared with the caller when it is a plain variable or array element, and is a
// temporary when it is an expression. Parentheses around a single argument make it an expression:
// Inc (a) leaves a at 1, but Call Inc(a), where they just enclose the argument list, makes it 2.
// The same holds for F(g), which sets g to 9. References pass through several levels, so Inner's
// assignment to y reaches v by way of Outer's x. Arrays follow the rule too: a ByVal array is
// copied whole, and writing a(0) = 9 leaves the caller's element at 1.
const Case kByRefByVal[] = {
    {"byref is the default", "Sub Inc(x)\n x = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "2"},
    {"byval copies", "Sub Inc(ByVal x)\n x = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "1"},
    {"explicit byref", "Sub Inc(ByRef x)\n x = x + 1\nEnd Sub\na = 1\nInc a\nr = a", "2"},
    {"parentheses pass by value", "Sub Inc(x)\n x = x + 1\nEnd Sub\na = 1\nInc (a)\nr = a", "1"},
    {"call keyword keeps byref", "Sub Inc(x)\n x = x + 1\nEnd Sub\na = 1\nCall Inc(a)\nr = a", "2"},
    {"expression arguments are temporaries", "Sub Inc(x)\n x = x + 1\nEnd Sub\na = 1\nInc a + 0\nr = a", "1"},
    {"array element by reference", "Sub Inc(x)\n x = x + 1\nEnd Sub\nDim a(2)\na(1) = 5\nInc a(1)\nr = a(1)",
     "6"},
    {"byref through two calls",
     "Sub Inner(y)\n y = \"set\"\nEnd Sub\nSub Outer(x)\n Inner x\nEnd Sub\nOuter v\nr = v", "set"},
    {"byref global from a function", "Function F(x)\n x = 9\n F = 1\nEnd Function\nDim g\nn = F(g)\nr = g",
     "9"},
    {"array passed byval is a copy",
     "Sub Change(ByVal a)\n a(0) = 9\nEnd Sub\nb = Array(1)\nChange b\nr = b(0)", "1"},
    {"array passed byref is shared", "Sub Change(a)\n a(0) = 9\nEnd Sub\nb = Array(1)\nChange b\nr = b(0)",
     "9"},
};

// Most precedence rows are chosen so that another grouping would give another result: 2 ^ 3 ^ 2 is
// 8 ^ 2 = 64, not 2 ^ 9 = 512, and 1 + 7 Mod 4 is 1 + 3 = 4, not 8 Mod 4 = 0. True Xor True Or
// True is False because Or is applied first. Null stays Null in arithmetic, but And with False and
// Or with True are settled without knowing it. Integer results widen when they overflow: 32767 + 1
// is a Long, 2147483647 + 1 a Double. &HFFFF is read as a 16-bit Integer and is therefore -1.
const Case kOperators[] = {
    {"precedence of power and negation", "r = -2 ^ 2", "-4"},
    {"power is left associative", "r = 2 ^ 3 ^ 2", "64"},
    {"multiplication before addition", "r = 1 + 2 * 3 - 4 / 2", "5"},
    {"integer division and mod", "r = 17 \\ 5 & \" \" & 17 Mod 5 & \" \" & -7 Mod 3", "3 2 -1"},
    {"integer division binds tighter than mod", "r = 10 Mod 7 \\ 2", "1"},
    {"mod binds tighter than addition", "r = 1 + 7 Mod 4", "4"},
    {"concatenation after addition", "r = 1 + 2 & 3 + 4", "37"},
    {"comparison after concatenation", "r = \"a\" & \"b\" = \"ab\"", "True"},
    {"string comparison is binary", "r = (\"a\" < \"b\") & (\"B\" < \"a\") & (\"a\" = \"A\")",
     "TrueTrueFalse"},
    {"a number is less than any text", "r = (10 > \"9\")", "False"},
    {"not before and", "r = Not False And False", "False"},
    {"and before or", "r = True Or True And False", "True"},
    {"or before xor", "r = True Xor True Or True", "False"},
    {"eqv and imp", "r = (True Eqv False) & (False Imp False) & (True Imp False)", "FalseTrueFalse"},
    {"bitwise on integers", "r = (12 And 10) & \" \" & (12 Or 3) & \" \" & (12 Xor 10) & \" \" & (Not 0)",
     "8 15 6 -1"},
    {"null propagates through arithmetic", "r = IsNull(Null + 1) & IsNull(Null * 0)", "TrueTrue"},
    {"null and false is false", "r = (Null And False)", "False"},
    {"null or true is true", "r = (Null Or True)", "True"},
    {"null concatenates as empty", "r = \"a\" & Null & \"b\"", "ab"},
    {"empty as zero and empty text", "r = (x + 1) & \"[\" & x & \"]\"", "1[]"},
    {"numeric strings add", "r = \"3\" + 4", "7"},
    {"strings concatenate with plus", "r = \"3\" + \"4\"", "34"},
    {"integer overflow widens", "r = TypeName(32767 + 1) & TypeName(2147483647 + 1)", "LongDouble"},
    {"division gives double", "r = TypeName(6 / 3) & (6 / 4)", "Double1.5"},
    {"hex and octal literals", "r = &HFF & \" \" & &O17 & \" \" & &HFFFF", "255 15 -1"},
    {"number literals", "r = 1.5E3 + .5", "1500.5"},
    {"date literal", "r = Year(#2001-02-03#) & Month(#2001-02-03#)", "20012"},
    {"string literal with quotes", "r = \"say \"\"hi\"\"\"", "say \"hi\""},
    {"is compares objects", "Class C\nEnd Class\nSet a = New C\nSet b = New C\nr = (a Is b) & (a Is a)",
     "FalseTrue"},
    {"unary minus on a string number", "r = -\"5\"", "-5"},
};

// Many results are joined without separators, so read them piece by piece: "3452" from the InStr
// row is positions 3, 4, 5 and 2. CInt and Round take a half to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4. Fix cuts towards zero and Int goes down: -2.5 becomes -2 and -3. Assigning an
// array copies it, hence "19" after b(0) = 9. Rnd with a negative argument sets the seed, which is
// why both draws agree. Dates are expected as year-month-day and currency with $, so the rows also
// pin down these formats.
const Case kArraysAndBuiltins[] = {
    {"dim with bounds", "Dim a(3)\na(3) = \"x\"\nr = LBound(a) & UBound(a) & a(3)", "03x"},
    {"two dimensions", "Dim m(2, 3)\nm(2, 3) = 7\nr = UBound(m, 1) & UBound(m, 2) & m(2, 3)", "237"},
    {"redim preserve keeps elements",
     "ReDim a(1)\na(0) = \"p\" : a(1) = \"q\"\nReDim Preserve a(3)\na(3) = \"s\"\n"
     "r = a(0) & a(1) & IsEmpty(a(2)) & a(3) & UBound(a)",
     "pqTrues3"},
    {"redim without preserve clears", "ReDim a(1)\na(0) = 1\nReDim a(2)\nr = IsEmpty(a(0))", "True"},
    {"redim preserve shrinks", "ReDim a(3)\na(0) = 1 : a(3) = 4\nReDim Preserve a(1)\nr = UBound(a) & a(0)",
     "11"},
    {"redim preserve of the last dimension",
     "ReDim m(1, 1)\nm(1, 1) = 5\nReDim Preserve m(1, 2)\nr = m(1, 1)", "5"},
    {"array function", "a = Array(1, \"b\", 3)\nr = UBound(a) & a(1) & IsArray(a)", "2bTrue"},
    {"arrays copy on assignment", "a = Array(1, 2)\nb = a\nb(0) = 9\nr = a(0) & b(0)", "19"},
    {"split and join", "r = Join(Split(\"a,b,c\", \",\"), \"-\")", "a-b-c"},
    {"filter", "r = Join(Filter(Array(\"apple\", \"pear\", \"grape\"), \"ap\"), \",\")", "apple,grape"},
    {"filter excluding", "r = Join(Filter(Array(\"apple\", \"pear\"), \"ap\", False), \",\")", "pear"},
    {"string functions",
     "r = Left(\"hello\", 2) & Mid(\"hello\", 2, 3) & Right(\"hello\", 1) & Len(\"abc\") & "
     "UCase(\"x\") & LCase(\"Y\") & Trim(\"  t  \") & \"|\" & LTrim(\" l\") & RTrim(\"r \") & \"|\"",
     "heello3Xyt|lr|"},
    {"instr and instrrev",
     "r = InStr(\"abcabc\", \"c\") & InStr(4, \"abcabc\", \"a\") & InStrRev(\"abcabc\", \"b\") & "
     "InStr(1, \"ABC\", \"b\", vbTextCompare)",
     "3452"},
    {"replace", "r = Replace(\"a.b.c\", \".\", \"/\")", "a/b/c"},
    {"strcomp, string, space, strreverse",
     "r = StrComp(\"a\", \"b\") & String(3, \"z\") & \"[\" & Space(2) & \"]\" & "
     "StrReverse(\"abc\")",
     "-1zzz[  ]cba"},
    {"asc and chr", "r = Asc(\"A\") & Chr(66)", "65B"},
    {"escape", "r = Escape(\"a b&c\")", "a%20b%26c"},
    {"conversions",
     "r = CInt(2.5) & CInt(3.5) & CLng(\"12\") & CStr(1.5) & CBool(1) & CDbl(\"1.25\") & CByte(7)",
     "24121.5True1.257"},
    {"ccur and csng types", "r = TypeName(CCur(1)) & TypeName(CSng(1)) & TypeName(CDate(1))",
     "CurrencySingleDate"},
    {"type tests",
     "Class C\nEnd Class\nSet o = New C\nr = IsEmpty(x) & IsNull(Null) & IsNumeric(\"1e3\") & "
     "IsObject(o) & IsDate(\"2001-01-01\") & TypeName(o) & VarType(\"s\")",
     "TrueTrueTrueTrueTrueC8"},
    {"maths",
     "r = Abs(-3) & Fix(-2.5) & Int(-2.5) & Sgn(-4) & Sqr(16) & Round(2.5) & Round(3.5) & Round(1.2345, 2)",
     "3-2-3-14241.23"},
    {"hex and oct", "r = Hex(255) & \" \" & Hex(-1) & \" \" & Oct(8)", "FF FFFF 10"},
    {"trigonometry and logs", "r = Round(Atn(1) * 4, 5) & Cos(0) & Sin(0) & Tan(0) & Exp(0) & Log(1)",
     "3.1415910010"},
    {"rnd repeats for a seed", "x = Rnd(-1)\na = Rnd\nx = Rnd(-1)\nb = Rnd\nr = (a = b) & (a >= 0 And a < 1)",
     "TrueTrue"},
    {"dates",
     "d = DateSerial(2020, 2, 29)\nr = Year(d) & \"-\" & Month(d) & \"-\" & Day(d) & \" \" & Weekday(d) & \" "
     "\" & "
     "DateAdd(\"d\", 1, d) & \" \" & DateDiff(\"d\", d, DateSerial(2020, 3, 10)) & \" \" & DatePart(\"q\", "
     "d)",
     "2020-2-29 7 2020-03-01 10 1"},
    {"time parts", "t = TimeSerial(13, 4, 5)\nr = Hour(t) & Minute(t) & Second(t)", "1345"},
    {"month and weekday names", "r = MonthName(1) & MonthName(2, True) & WeekdayName(1)", "JanuaryFebSunday"},
    {"datevalue and timevalue", "r = DateValue(\"2001-02-03 10:00:00\") & \" \" & TimeValue(\"10:30:00\")",
     "2001-02-03 10:30:00"},
    {"formatting", "r = FormatNumber(1234.5, 1) & \" \" & FormatPercent(0.25, 0) & \" \" & FormatCurrency(2)",
     "1,234.5 25% $2.00"},
    {"formatdatetime", "r = FormatDateTime(DateSerial(2001, 1, 5), vbShortDate)", "2001-01-05"},
    {"constants", "r = Len(vbCrLf) & vbTab & vbString & vbTextCompare & vbYesNo", "2\t814"},
    {"eval", "x = 4\nr = Eval(\"x * 2 + 1\")", "9"},
};

// Set on a property calls its Property Set and a plain assignment its Property Let, which here
// multiplies by 10: 4 reads back as 40. Class_Terminate runs as soon as the last reference goes,
// so log is already "it" when r takes it. An error in a procedure without a handler of its own
// ends that procedure, and the caller resumes after the whole calling statement. So in r = F() the
// assignment is skipped too, r stays Empty and the result is "/11". On Error GoTo 0 also clears
// Err, which makes F return 0.
const Case kClassesAndErr[] = {
    {"class fields and methods",
     "Class Counter\n Private n\n Public Sub Add(k)\n  n = n + k\n End Sub\n"
     " Public Function Total()\n  Total = n\n End Function\nEnd Class\n"
     "Set c = New Counter\nc.Add 2\nc.Add 3\nr = c.Total()",
     "5"},
    {"property get let set",
     "Class Box\n Private v, o\n Public Property Get Value()\n  Value = v\n End Property\n"
     " Public Property Let Value(x)\n  v = x * 10\n End Property\n"
     " Public Property Set Inner(x)\n  Set o = x\n End Property\n"
     " Public Property Get Inner()\n  Set Inner = o\n End Property\nEnd Class\n"
     "Set b = New Box\nb.Value = 4\nSet b.Inner = New Box\nb.Inner.Value = 1\n"
     "r = b.Value & \",\" & b.Inner.Value",
     "40,10"},
    {"indexed property",
     "Class L\n Private items(3)\n Public Property Get Item(i)\n  Item = items(i)\n End Property\n"
     " Public Property Let Item(i, x)\n  items(i) = x\n End Property\nEnd Class\n"
     "Set lst = New L\nlst.Item(2) = \"two\"\nr = lst.Item(2)",
     "two"},
    {"default property",
     "Class D\n Public Default Property Get Value()\n  Value = 7\n End Property\nEnd Class\n"
     "Set obj = New D\nr = obj + 1",
     "8"},
    {"initialize and terminate",
     "Dim log\nClass T\n Sub Class_Initialize()\n  log = log & \"i\"\n End Sub\n"
     " Sub Class_Terminate()\n  log = log & \"t\"\n End Sub\nEnd Class\n"
     "Set a = New T\nSet a = Nothing\nr = log",
     "it"},
    {"new of the class inside its own method",
     "Class Node\n Public Function Clone()\n  Set Clone = New Node\n End Function\nEnd Class\n"
     "Set a = New Node\nSet b = a.Clone()\nr = TypeName(b) & (a Is b)",
     "NodeFalse"},
    {"me inside class",
     "Class S\n Public Name\n Public Function Self()\n  Set Self = Me\n End Function\nEnd Class\n"
     "Set obj = New S\nobj.Name = \"me\"\nr = obj.Self().Name",
     "me"},
    {"methods call each other",
     "Class K\n Function A()\n  A = B() + 1\n End Function\n Private Function B()\n  B = 41\n"
     " End Function\nEnd Class\nSet obj = New K\nr = obj.A()",
     "42"},
    {"private member hidden outside",
     "Class K\n Private Function B()\n  B = 1\n End Function\nEnd Class\n"
     "Set obj = New K\nOn Error Resume Next\nx = obj.B()\nr = Err.Number",
     "438"},
    {"on error resume next continues",
     "On Error Resume Next\nx = 1 / 0\nr = Err.Number & \" \" & Err.Description", "11 Division by zero"},
    {"err clear", "On Error Resume Next\nx = 1 / 0\nErr.Clear\nr = Err.Number", "0"},
    {"err raise with text",
     "On Error Resume Next\nErr.Raise vbObjectError + 5, \"Mine\", \"broken\"\n"
     "r = (Err.Number - vbObjectError) & Err.Source & Err.Description",
     "5Minebroken"},
    {"err raise standard text", "On Error Resume Next\nErr.Raise 13\nr = Err.Description", "Type mismatch"},
    {"error in callee resumes in caller",
     "Sub Bad()\n x = 1 / 0\n r = \"not here\"\nEnd Sub\n"
     "On Error Resume Next\nBad\nr = r & Err.Number",
     "11"},
    {"on error goto 0 stops resuming",
     "Function F()\n On Error Resume Next\n x = 1 / 0\n On Error GoTo 0\n"
     " F = Err.Number\nEnd Function\nr = F()",
     "0"},
    {"handler is per procedure",
     "Function F()\n x = 1 / 0\n F = 1\nEnd Function\nOn Error Resume Next\nr = F()\n"
     "r = r & \"/\" & Err.Number",
     "/11"},
};

// Adds nothing to the base class; it exists so that the five tables can be attached to the same
// test body.
class ProgramTest : public ::testing::TestWithParam<Case> {};

// Takes one row per run. Programs that expect an error handle it in the script with On Error
// Resume Next and put Err.Number or its text into r, so a ScriptError arriving here is always a
// failure.
TEST_P(ProgramTest, LeavesItsResult) {
    const Case& c = GetParam();
    try {
        // Result returns a std::string, so this compares the characters with `expected` and not
        // two pointers. Case and spacing count: a Boolean has to read "True", not "true".
        EXPECT_EQ(Result(c.code), c.expected) << c.code;
    } catch (const script::ScriptError& e) {
        // Gives the script's own error and line, which tell more than GoogleTest's plain note
        // about an exception, and lets the remaining rows run as usual.
        ADD_FAILURE() << "error " << e.Number() << " " << e.Description() << " at line " << e.Line() << "\n"
                      << c.code;
    }
}

// The first argument is put in front of the test name, so a row appears as
// Statements/ProgramTest.LeavesItsResult/if_block. These prefixes keep the tables apart and must
// differ from each other, while a `what` text may occur again in another table.
INSTANTIATE_TEST_SUITE_P(Statements, ProgramTest, ::testing::ValuesIn(kStatements), NameFromWhat());
INSTANTIATE_TEST_SUITE_P(ByRefByVal, ProgramTest, ::testing::ValuesIn(kByRefByVal), NameFromWhat());
INSTANTIATE_TEST_SUITE_P(Operators, ProgramTest, ::testing::ValuesIn(kOperators), NameFromWhat());
INSTANTIATE_TEST_SUITE_P(ArraysAndBuiltins, ProgramTest, ::testing::ValuesIn(kArraysAndBuiltins),
                         NameFromWhat());
INSTANTIATE_TEST_SUITE_P(ClassesAndErr, ProgramTest, ::testing::ValuesIn(kClassesAndErr), NameFromWhat());

}  // namespace
}  // namespace vbs
