#include "platform/script/vbs/Parser.h"

#include "platform/script/vbs/Lexer.h"
#include "platform/script/vbs/Nodes.h"
#include "platform/script/vbs/SyntaxError.h"
#include "platform/vb/Operators.h"

namespace vbs {

namespace {

namespace code {
constexpr int SyntaxError = 1002;
constexpr int ExpectedLParen = 1005;
constexpr int ExpectedRParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedEquals = 1011;
constexpr int ExpectedIf = 1012;
constexpr int ExpectedTo = 1013;
constexpr int ExpectedEnd = 1014;
constexpr int ExpectedFunction = 1015;
constexpr int ExpectedSub = 1016;
constexpr int ExpectedThen = 1017;
constexpr int ExpectedWend = 1018;
constexpr int ExpectedLoop = 1019;
constexpr int ExpectedNext = 1020;
constexpr int ExpectedCase = 1021;
constexpr int ExpectedSelect = 1022;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedStatement = 1024;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int ExpectedWith = 1029;
constexpr int InvalidExit = 1039;
constexpr int SubWithParens = 1044;
constexpr int ExpectedIn = 1046;
constexpr int ExpectedClass = 1047;
constexpr int ExpectedLetSetGet = 1049;
constexpr int ExpectedProperty = 1050;
constexpr int LoopWithoutDo = 1038;
constexpr int UnexpectedNext = 1055;
}  // namespace code

template <class T>
std::unique_ptr<T> Make(const Token& at) {
    auto n = std::make_unique<T>();
    n->pos = {at.line, at.column};
    return n;
}

// What the procedure being parsed allows Exit to leave.
struct Context {
    ProcKind procKind = ProcKind::Sub;
    bool inProc = false;
    int forDepth = 0;
    int doDepth = 0;
};

class Parser {
public:
    explicit Parser(std::string_view text) : toks_(Tokenize(text)) {}

    std::unique_ptr<Chunk> Program() {
        auto chunk = std::make_unique<Chunk>();
        SkipEos();
        if (IsKw(Kw::Option)) {
            Next();
            ExpectKw(Kw::Explicit, code::SyntaxError);
            chunk->optionExplicit = true;
            EndStatement();
        }
        Context ctx;
        while (Peek().kind != Tok::EndOfText) {
            SkipEos();
            if (Peek().kind == Tok::EndOfText) break;
            if (IsKw(Kw::Class)) {
                chunk->classes.push_back(ClassBlock());
                continue;
            }
            if (StartsProcedure()) {
                chunk->procs.push_back(ProcedureBlock(nullptr));
                continue;
            }
            if (IsKw(Kw::Public) || IsKw(Kw::Private)) {
                // Module-level Public/Private x is a Dim.
                const Token& at = Next();
                if (IsKw(Kw::Const)) {
                    Next();
                    chunk->statements.push_back(ConstDecl(at));
                } else {
                    chunk->statements.push_back(DimList(at, at.keyword == Kw::Public));
                }
                EndStatement();
                continue;
            }
            Statement(chunk->statements, ctx);
            EndStatement();
        }
        return chunk;
    }

    ExprPtr SingleExpression() {
        SkipEos();
        ExprPtr e = Expression();
        SkipEos();
        if (Peek().kind != Tok::EndOfText) Fail(code::ExpectedEndOfStatement);
        return e;
    }

private:
    // ---- tokens --------------------------------------------------------------------------------
    const Token& Peek(size_t ahead = 0) const {
        size_t i = pos_ + ahead;
        return i < toks_.size() ? toks_[i] : toks_.back();
    }
    const Token& Next() {
        const Token& t = Peek();
        if (pos_ < toks_.size() - 1) ++pos_;
        return t;
    }
    bool IsKw(Kw k, size_t ahead = 0) const {
        return Peek(ahead).kind == Tok::Name && Peek(ahead).keyword == k;
    }
    bool IsOp(std::string_view op) const { return Peek().kind == Tok::Op && Peek().text == op; }
    bool AtEos() const { return Peek().kind == Tok::EndOfStatement || Peek().kind == Tok::EndOfText; }
    bool AtLineEnd() const {
        return Peek().kind == Tok::EndOfText || (Peek().kind == Tok::EndOfStatement && Peek().lineEnd);
    }
    [[noreturn]] void Fail(int number) const { throw SyntaxError(number, Peek().line, Peek().column); }
    void ExpectKw(Kw k, int number) {
        if (!IsKw(k)) Fail(number);
        Next();
    }
    void ExpectOp(std::string_view op, int number) {
        if (!IsOp(op)) Fail(number);
        Next();
    }
    void SkipEos() {
        while (Peek().kind == Tok::EndOfStatement) Next();
    }
    void EndStatement() {
        if (Peek().kind == Tok::EndOfText) return;
        if (Peek().kind != Tok::EndOfStatement) Fail(code::ExpectedEndOfStatement);
        Next();
    }
    // A name that may be a variable or procedure (not a reserved word).
    std::string Identifier() {
        const Token& t = Peek();
        if (t.kind != Tok::Name || t.keyword != Kw::None) Fail(code::ExpectedIdentifier);
        Next();
        return t.text;
    }
    // After a dot any word is a member name.
    std::string MemberName() {
        const Token& t = Peek();
        if (t.kind != Tok::Name) Fail(code::ExpectedIdentifier);
        Next();
        return t.text;
    }

    // ---- classes and procedures ----------------------------------------------------------------
    bool StartsProcedure() const {
        size_t i = 0;
        if (IsKw(Kw::Public) || IsKw(Kw::Private)) ++i;
        if (IsKw(Kw::Default, i)) ++i;
        return IsKw(Kw::Sub, i) || IsKw(Kw::Function, i) || IsKw(Kw::Property, i);
    }

    ClassDefPtr ClassBlock() {
        auto cls = std::make_shared<ClassDef>();
        const Token& at = Next();
        cls->pos = {at.line, at.column};
        cls->name = Identifier();
        EndStatement();
        while (true) {
            SkipEos();
            if (IsKw(Kw::End)) {
                Next();
                ExpectKw(Kw::Class, code::ExpectedClass);
                EndStatement();
                break;
            }
            if (Peek().kind == Tok::EndOfText) Fail(code::ExpectedEnd);
            if (StartsProcedure()) {
                cls->procs.push_back(ProcedureBlock(cls.get()));
                continue;
            }
            bool isPublic = true;
            if (IsKw(Kw::Public) || IsKw(Kw::Private)) {
                isPublic = Next().keyword == Kw::Public;
            } else if (IsKw(Kw::Dim)) {
                Next();
            } else {
                Fail(code::ExpectedStatement);
            }
            while (true) {
                FieldDef field;
                field.name = Identifier();
                field.isPublic = isPublic;
                if (IsOp("(")) {
                    field.isArray = true;
                    field.dims = DimBounds();
                }
                cls->fields.push_back(std::move(field));
                if (!IsOp(",")) break;
                Next();
            }
            EndStatement();
        }
        return cls;
    }

    ProcedurePtr ProcedureBlock(ClassDef* owner) {
        auto proc = std::make_shared<Procedure>();
        proc->owner = owner;
        if (IsKw(Kw::Public) || IsKw(Kw::Private)) proc->isPublic = Next().keyword == Kw::Public;
        if (IsKw(Kw::Default)) {
            Next();
            proc->isDefault = true;
        }
        const Token& at = Next();
        proc->pos = {at.line, at.column};
        Kw endKw = at.keyword;
        int endError = code::ExpectedSub;
        if (at.keyword == Kw::Sub) {
            proc->kind = ProcKind::Sub;
        } else if (at.keyword == Kw::Function) {
            proc->kind = ProcKind::Function;
            endError = code::ExpectedFunction;
        } else {
            endError = code::ExpectedProperty;
            if (IsKw(Kw::Get))
                proc->kind = ProcKind::PropertyGet;
            else if (IsKw(Kw::Let))
                proc->kind = ProcKind::PropertyLet;
            else if (IsKw(Kw::Set))
                proc->kind = ProcKind::PropertySet;
            else
                Fail(code::ExpectedLetSetGet);
            Next();
        }
        // Any word may name a procedure the host runs by name (Run "Nothing"), even a reserved one.
        proc->name = MemberName();
        if (IsOp("(")) {
            Next();
            while (!IsOp(")")) {
                Param p;
                if (IsKw(Kw::Optional)) {
                    Next();
                    p.optional = true;
                }
                if (IsKw(Kw::ByVal) || IsKw(Kw::ByRef)) p.byRef = Next().keyword == Kw::ByRef;
                p.name = Identifier();
                if (IsOp("(")) {
                    Next();
                    ExpectOp(")", code::ExpectedRParen);
                }
                if (p.optional && IsOp("=")) {
                    Next();
                    ExprPtr value = Expression();
                    const vb::Variant* c = value->Constant();
                    if (!c) throw SyntaxError(1045, value->pos.line, value->pos.column);
                    p.defaultValue = *c;
                }
                proc->params.push_back(std::move(p));
                if (!IsOp(",")) break;
                Next();
            }
            ExpectOp(")", code::ExpectedRParen);
        }
        EndStatement();
        Context ctx;
        ctx.inProc = true;
        ctx.procKind = proc->kind;
        proc->body = BlockUntil(ctx, [&] { return IsKw(Kw::End); });
        if (!IsKw(Kw::End)) Fail(code::ExpectedEnd);
        Next();
        ExpectKw(endKw, endError);
        EndStatement();
        return proc;
    }

    // ---- statements ----------------------------------------------------------------------------
    template <class Stop>
    Block BlockUntil(Context& ctx, Stop stop) {
        Block block;
        while (true) {
            SkipEos();
            if (Peek().kind == Tok::EndOfText || stop()) break;
            Statement(block, ctx);
            EndStatement();
        }
        return block;
    }

    // One statement, appended to `out` (declarations that compile to nothing append nothing).
    void Statement(Block& out, Context& ctx) {
        const Token& at = Peek();
        if (at.kind != Tok::Name && !(at.kind == Tok::Op && at.text == ".")) Fail(code::ExpectedStatement);
        switch (at.keyword) {
            case Kw::Dim:
                Next();
                out.push_back(DimList(at, true));
                return;
            case Kw::Const:
                Next();
                out.push_back(ConstDecl(at));
                return;
            case Kw::ReDim: out.push_back(ReDim()); return;
            case Kw::If: out.push_back(If(ctx)); return;
            case Kw::Select: out.push_back(Select(ctx)); return;
            case Kw::For: out.push_back(For(ctx)); return;
            case Kw::Do: out.push_back(Do(ctx)); return;
            case Kw::While: out.push_back(While(ctx)); return;
            case Kw::With: out.push_back(With(ctx)); return;
            case Kw::Exit: out.push_back(Exit(ctx)); return;
            case Kw::On: out.push_back(OnError()); return;
            case Kw::Erase: out.push_back(Erase()); return;
            case Kw::Set:
                Next();
                out.push_back(Assignment(at, true));
                return;
            case Kw::Let:
                Next();
                out.push_back(Assignment(at, false));
                return;
            case Kw::Call: out.push_back(CallStatement()); return;
            case Kw::Next: Fail(code::UnexpectedNext);
            case Kw::Loop: Fail(code::LoopWithoutDo);
            case Kw::None:
            case Kw::Me: out.push_back(ExpressionStatement()); return;
            default: Fail(code::ExpectedStatement);
        }
    }

    StmtPtr DimList(const Token& at, bool isPublic) {
        auto dim = Make<DimStmt>(at);
        dim->isPublic = isPublic;
        while (true) {
            DimItem item;
            item.pos = {Peek().line, Peek().column};
            item.name = Identifier();
            if (IsOp("(")) {
                item.hasDims = true;
                item.dims = DimBounds();
            }
            dim->items.push_back(std::move(item));
            if (!IsOp(",")) break;
            Next();
        }
        return dim;
    }

    std::vector<ExprPtr> DimBounds() {
        ExpectOp("(", code::ExpectedLParen);
        std::vector<ExprPtr> dims;
        while (!IsOp(")")) {
            dims.push_back(Expression());
            if (!IsOp(",")) break;
            Next();
        }
        ExpectOp(")", code::ExpectedRParen);
        return dims;
    }

    StmtPtr ConstDecl(const Token& at) {
        auto c = Make<ConstStmt>(at);
        while (true) {
            std::string name = Identifier();
            ExpectOp("=", code::ExpectedEquals);
            ExprPtr value = Expression();
            c->items.emplace_back(std::move(name), std::move(value));
            if (!IsOp(",")) break;
            Next();
        }
        return c;
    }

    StmtPtr ReDim() {
        auto r = Make<ReDimStmt>(Next());
        if (IsKw(Kw::Preserve)) {
            Next();
            r->preserve = true;
        }
        while (true) {
            DimItem item;
            item.pos = {Peek().line, Peek().column};
            item.name = Identifier();
            item.hasDims = true;
            item.dims = DimBounds();
            r->items.push_back(std::move(item));
            if (!IsOp(",")) break;
            Next();
        }
        return r;
    }

    StmtPtr If(Context& ctx) {
        auto s = Make<IfStmt>(Next());
        ExprPtr cond = Expression();
        ExpectKw(Kw::Then, code::ExpectedThen);
        if (!AtEos() || (Peek().kind == Tok::EndOfStatement && !Peek().lineEnd)) {
            SingleLineIf(*s, std::move(cond), ctx);
            return s;
        }
        Block body = BlockUntil(ctx, [&] { return IsKw(Kw::ElseIf) || IsKw(Kw::Else) || IsKw(Kw::End); });
        s->branches.emplace_back(std::move(cond), std::move(body));
        while (IsKw(Kw::ElseIf)) {
            Next();
            ExprPtr c = Expression();
            ExpectKw(Kw::Then, code::ExpectedThen);
            Block b = BlockUntil(ctx, [&] { return IsKw(Kw::ElseIf) || IsKw(Kw::Else) || IsKw(Kw::End); });
            s->branches.emplace_back(std::move(c), std::move(b));
        }
        if (IsKw(Kw::Else)) {
            Next();
            s->otherwise = BlockUntil(ctx, [&] { return IsKw(Kw::End); });
        }
        ExpectKw(Kw::End, code::ExpectedEnd);
        ExpectKw(Kw::If, code::ExpectedIf);
        return s;
    }

    // If c Then a : b Else d : e   (ends at the line end)
    void SingleLineIf(IfStmt& s, ExprPtr cond, Context& ctx) {
        Block then;
        Block* current = &then;
        while (true) {
            if (Peek().kind == Tok::EndOfStatement && !Peek().lineEnd) {
                Next();
                continue;
            }
            if (AtLineEnd()) break;
            if (IsKw(Kw::Else)) {
                if (current == &s.otherwise) Fail(code::ExpectedEndOfStatement);
                Next();
                current = &s.otherwise;
                continue;
            }
            if (IsKw(Kw::End) && IsKw(Kw::If, 1)) {
                // Tolerated: "If c Then x = 1 : End If" on one line.
                Next();
                Next();
                continue;
            }
            Statement(*current, ctx);
            if (!AtEos() && !IsKw(Kw::Else)) Fail(code::ExpectedEndOfStatement);
        }
        s.branches.emplace_back(std::move(cond), std::move(then));
    }

    StmtPtr Select(Context& ctx) {
        auto s = Make<SelectStmt>(Next());
        ExpectKw(Kw::Case, code::ExpectedCase);
        s->subject = Expression();
        EndStatement();
        SkipEos();
        while (IsKw(Kw::Case)) {
            const Token& at = Next();
            auto stopCase = [&] { return IsKw(Kw::Case) || IsKw(Kw::End); };
            if (IsKw(Kw::Else)) {
                Next();
                s->otherwise = BlockUntil(ctx, stopCase);
                break;
            }
            SelectStmt::Case c;
            c.pos = {at.line, at.column};
            while (true) {
                c.values.push_back(Expression());
                if (!IsOp(",")) break;
                Next();
            }
            c.body = BlockUntil(ctx, stopCase);
            s->cases.push_back(std::move(c));
        }
        ExpectKw(Kw::End, code::ExpectedEnd);
        ExpectKw(Kw::Select, code::ExpectedSelect);
        return s;
    }

    StmtPtr For(Context& ctx) {
        const Token& at = Next();
        ++ctx.forDepth;
        StmtPtr result;
        if (IsKw(Kw::Each)) {
            Next();
            auto s = Make<ForEachStmt>(at);
            s->var = NameNode();
            ExpectKw(Kw::In, code::ExpectedIn);
            s->group = Expression();
            EndStatement();
            s->body = BlockUntil(ctx, [&] { return IsKw(Kw::Next); });
            result = std::move(s);
        } else {
            auto s = Make<ForStmt>(at);
            s->var = NameNode();
            ExpectOp("=", code::ExpectedEquals);
            s->from = Expression();
            ExpectKw(Kw::To, code::ExpectedTo);
            s->to = Expression();
            if (IsKw(Kw::Step)) {
                Next();
                s->step = Expression();
            }
            EndStatement();
            s->body = BlockUntil(ctx, [&] { return IsKw(Kw::Next); });
            result = std::move(s);
        }
        --ctx.forDepth;
        ExpectKw(Kw::Next, code::ExpectedNext);
        if (Peek().kind == Tok::Name && Peek().keyword == Kw::None) Next();
        return result;
    }

    ExprPtr NameNode() {
        const Token& at = Peek();
        auto n = Make<NameExpr>(at);
        n->name = Identifier();
        return n;
    }

    StmtPtr Do(Context& ctx) {
        auto s = Make<DoStmt>(Next());
        if (IsKw(Kw::While) || IsKw(Kw::Until)) {
            s->test = Next().keyword == Kw::While ? DoStmt::Test::PreWhile : DoStmt::Test::PreUntil;
            s->cond = Expression();
        }
        EndStatement();
        ++ctx.doDepth;
        s->body = BlockUntil(ctx, [&] { return IsKw(Kw::Loop); });
        --ctx.doDepth;
        ExpectKw(Kw::Loop, code::ExpectedLoop);
        if (IsKw(Kw::While) || IsKw(Kw::Until)) {
            if (s->test != DoStmt::Test::None) Fail(code::ExpectedEndOfStatement);
            s->test = Next().keyword == Kw::While ? DoStmt::Test::PostWhile : DoStmt::Test::PostUntil;
            s->cond = Expression();
        }
        return s;
    }

    StmtPtr While(Context& ctx) {
        auto s = Make<DoStmt>(Next());
        s->test = DoStmt::Test::PreWhile;
        s->cond = Expression();
        EndStatement();
        // Exit Do does not leave a While loop.
        Context inner = ctx;
        inner.doDepth = 0;
        s->body = BlockUntil(inner, [&] { return IsKw(Kw::Wend); });
        ExpectKw(Kw::Wend, code::ExpectedWend);
        return s;
    }

    StmtPtr With(Context& ctx) {
        auto s = Make<WithStmt>(Next());
        s->object = Expression();
        EndStatement();
        s->body = BlockUntil(ctx, [&] { return IsKw(Kw::End); });
        ExpectKw(Kw::End, code::ExpectedEnd);
        ExpectKw(Kw::With, code::ExpectedWith);
        return s;
    }

    StmtPtr Exit(Context& ctx) {
        auto s = Make<ExitStmt>(Next());
        const Token& what = Peek();
        bool ok = false;
        switch (what.keyword) {
            case Kw::Do:
                ok = ctx.doDepth > 0;
                s->flow = Stmt::Flow::ExitDo;
                break;
            case Kw::For:
                ok = ctx.forDepth > 0;
                s->flow = Stmt::Flow::ExitFor;
                break;
            case Kw::Sub: ok = ctx.inProc && ctx.procKind == ProcKind::Sub; break;
            case Kw::Function: ok = ctx.inProc && ctx.procKind == ProcKind::Function; break;
            case Kw::Property:
                ok = ctx.inProc && ctx.procKind != ProcKind::Sub && ctx.procKind != ProcKind::Function;
                break;
            default: break;
        }
        if (!ok) Fail(code::InvalidExit);
        Next();
        return s;
    }

    StmtPtr OnError() {
        auto s = Make<OnErrorStmt>(Next());
        ExpectKw(Kw::Error, code::SyntaxError);
        if (IsKw(Kw::Resume)) {
            Next();
            ExpectKw(Kw::Next, code::SyntaxError);
            s->resumeNext = true;
        } else {
            ExpectKw(Kw::GoTo, code::SyntaxError);
            const Token& zero = Peek();
            if (zero.kind != Tok::Literal || !zero.value.holds<int16_t>() || zero.value.get<int16_t>() != 0)
                Fail(code::SyntaxError);
            Next();
        }
        return s;
    }

    StmtPtr Erase() {
        auto s = Make<EraseStmt>(Next());
        while (true) {
            s->targets.push_back(NameNode());
            if (!IsOp(",")) break;
            Next();
        }
        return s;
    }

    StmtPtr Assignment(const Token& at, bool isSet) {
        auto s = Make<AssignStmt>(at);
        s->isSet = isSet;
        s->target = LeftExpression();
        ExpectOp("=", code::ExpectedEquals);
        s->value = Expression();
        return s;
    }

    StmtPtr CallStatement() {
        auto s = Make<CallStmt>(Next());
        ExprPtr callee = LeftExpression();
        s->call = AsCall(std::move(callee));
        return s;
    }

    static ExprPtr AsCall(ExprPtr e) {
        if (dynamic_cast<CallExpr*>(e.get())) return e;
        auto call = std::make_unique<CallExpr>();
        call->pos = e->pos;
        call->callee = std::move(e);
        call->parens = false;
        return call;
    }

    StmtPtr ExpressionStatement() {
        const Token& at = Peek();
        size_t start = pos_;
        ExprPtr left = LeftExpression();
        if (IsOp("=")) {
            Next();
            auto s = Make<AssignStmt>(at);
            s->target = std::move(left);
            s->value = Expression();
            return s;
        }
        auto s = Make<CallStmt>(at);
        if (AtEos() || IsKw(Kw::Else)) {
            auto* call = dynamic_cast<CallExpr*>(left.get());
            if (call && call->args.size() > 1) throw SyntaxError(code::SubWithParens, at.line, at.column);
            if (call && call->args.size() == 1) {
                // f(x) as a statement passes x by value: the parentheses belong to the argument.
                auto paren = std::make_unique<ParenExpr>();
                paren->pos = call->args[0]->pos;
                paren->inner = std::move(call->args[0]);
                call->args[0] = std::move(paren);
            }
            s->call = AsCall(std::move(left));
            return s;
        }
        // f (a) + 1, 2: the parenthesis opened an argument, not the argument list.
        if (auto* call = dynamic_cast<CallExpr*>(left.get()); call && call->parens) {
            pos_ = start;
            left = CalleeOnly();
        }
        auto call = std::make_unique<CallExpr>();
        call->pos = left->pos;
        call->callee = std::move(left);
        call->parens = false;
        while (true) {
            if (IsOp(",")) {
                call->args.push_back(Make<MissingArgExpr>(Peek()));
            } else {
                call->args.push_back(Expression());
            }
            if (!IsOp(",")) break;
            Next();
            if (AtEos() || IsKw(Kw::Else)) call->args.push_back(Make<MissingArgExpr>(Peek()));
        }
        s->call = std::move(call);
        return s;
    }

    // The callee of a call statement whose first argument starts with "(": the chain up to the
    // last opening parenthesis that follows a space.
    ExprPtr CalleeOnly() {
        size_t stop = pos_;
        for (size_t i = pos_; i < toks_.size() && toks_[i].kind != Tok::EndOfStatement; ++i) {
            if (toks_[i].kind == Tok::Op && toks_[i].text == "(" && toks_[i].spaceBefore) {
                stop = i;
                break;
            }
        }
        stopAt_ = stop;
        ExprPtr e = LeftExpression();
        stopAt_ = static_cast<size_t>(-1);
        return e;
    }

    // ---- expressions ---------------------------------------------------------------------------
    // A name with member accesses and argument lists: the target of an assignment or a call.
    ExprPtr LeftExpression() {
        const Token& at = Peek();
        ExprPtr e;
        if (at.kind == Tok::Op && at.text == ".") {
            Next();
            auto m = Make<MemberExpr>(at);
            m->name = MemberName();
            e = std::move(m);
        } else if (at.kind == Tok::Name && at.keyword == Kw::Me) {
            Next();
            e = Make<MeExpr>(at);
        } else {
            e = NameNode();
        }
        return Postfix(std::move(e));
    }

    ExprPtr Postfix(ExprPtr e) {
        while (pos_ != stopAt_) {
            if (IsOp(".") && !Peek().spaceBefore) {
                const Token& at = Next();
                auto m = Make<MemberExpr>(at);
                m->object = std::move(e);
                m->name = MemberName();
                e = std::move(m);
            } else if (IsOp("(")) {
                const Token& at = Next();
                auto call = Make<CallExpr>(at);
                call->pos = e->pos;
                call->callee = std::move(e);
                call->args = ArgumentList();
                e = std::move(call);
            } else {
                break;
            }
        }
        return e;
    }

    std::vector<ExprPtr> ArgumentList() {
        std::vector<ExprPtr> args;
        if (IsOp(")")) {
            Next();
            return args;
        }
        while (true) {
            if (IsOp(",") || IsOp(")")) {
                args.push_back(Make<MissingArgExpr>(Peek()));
            } else {
                args.push_back(Expression());
            }
            if (!IsOp(",")) break;
            Next();
        }
        ExpectOp(")", code::ExpectedRParen);
        return args;
    }

    ExprPtr Binary(const Token& at, BinaryOp op, ExprPtr l, ExprPtr r) {
        auto b = Make<BinaryExpr>(at);
        b->op = op;
        b->left = std::move(l);
        b->right = std::move(r);
        return b;
    }

    template <class Sub>
    ExprPtr LeftAssoc(Sub sub, std::initializer_list<std::pair<Kw, BinaryOp>> ops) {
        ExprPtr l = (this->*sub)();
        while (true) {
            bool matched = false;
            for (auto [kw, op] : ops) {
                if (IsKw(kw)) {
                    const Token& at = Next();
                    l = Binary(at, op, std::move(l), (this->*sub)());
                    matched = true;
                    break;
                }
            }
            if (!matched) return l;
        }
    }

    ExprPtr Expression() { return ImpLevel(); }
    ExprPtr ImpLevel() { return LeftAssoc(&Parser::EqvLevel, {{Kw::Imp, BinaryOp::Imp}}); }
    ExprPtr EqvLevel() { return LeftAssoc(&Parser::XorLevel, {{Kw::Eqv, BinaryOp::Eqv}}); }
    ExprPtr XorLevel() { return LeftAssoc(&Parser::OrLevel, {{Kw::Xor, BinaryOp::Xor}}); }
    ExprPtr OrLevel() { return LeftAssoc(&Parser::AndLevel, {{Kw::Or, BinaryOp::Or}}); }
    ExprPtr AndLevel() { return LeftAssoc(&Parser::NotLevel, {{Kw::And, BinaryOp::And}}); }

    ExprPtr NotLevel() {
        if (IsKw(Kw::Not)) {
            const Token& at = Next();
            auto u = Make<UnaryExpr>(at);
            u->op = UnaryOp::Not;
            u->operand = NotLevel();
            return u;
        }
        return Comparison();
    }

    ExprPtr Comparison() {
        ExprPtr l = ConcatLevel();
        while (true) {
            const Token& at = Peek();
            BinaryOp op;
            if (IsKw(Kw::Is))
                op = BinaryOp::Is;
            else if (IsOp("="))
                op = BinaryOp::Eq;
            else if (IsOp("<>"))
                op = BinaryOp::Ne;
            else if (IsOp("<"))
                op = BinaryOp::Lt;
            else if (IsOp("<="))
                op = BinaryOp::Le;
            else if (IsOp(">"))
                op = BinaryOp::Gt;
            else if (IsOp(">="))
                op = BinaryOp::Ge;
            else
                return l;
            Next();
            l = Binary(at, op, std::move(l), ConcatLevel());
        }
    }

    template <class Sub>
    ExprPtr LeftAssocOps(Sub sub, std::initializer_list<std::pair<const char*, BinaryOp>> ops,
                         Kw kw = Kw::None, BinaryOp kwOp = BinaryOp::Mod) {
        ExprPtr l = (this->*sub)();
        while (true) {
            const Token& at = Peek();
            bool matched = false;
            if (kw != Kw::None && IsKw(kw)) {
                Next();
                l = Binary(at, kwOp, std::move(l), (this->*sub)());
                continue;
            }
            for (auto [text, op] : ops) {
                if (IsOp(text)) {
                    Next();
                    l = Binary(at, op, std::move(l), (this->*sub)());
                    matched = true;
                    break;
                }
            }
            if (!matched) return l;
        }
    }

    ExprPtr ConcatLevel() { return LeftAssocOps(&Parser::AddLevel, {{"&", BinaryOp::Concat}}); }
    ExprPtr AddLevel() {
        return LeftAssocOps(&Parser::ModLevel, {{"+", BinaryOp::Add}, {"-", BinaryOp::Sub}});
    }
    ExprPtr ModLevel() { return LeftAssocOps(&Parser::IntDivLevel, {}, Kw::Mod, BinaryOp::Mod); }
    ExprPtr IntDivLevel() { return LeftAssocOps(&Parser::MulLevel, {{"\\", BinaryOp::IntDiv}}); }
    ExprPtr MulLevel() { return LeftAssocOps(&Parser::Unary, {{"*", BinaryOp::Mul}, {"/", BinaryOp::Div}}); }

    ExprPtr Unary() {
        if (IsOp("-")) {
            const Token& at = Next();
            auto u = Make<UnaryExpr>(at);
            u->op = UnaryOp::Neg;
            u->operand = Unary();
            return u;
        }
        if (IsOp("+")) {
            Next();
            return Unary();
        }
        return Power();
    }

    ExprPtr Power() {
        ExprPtr l = Primary();
        while (IsOp("^")) {
            const Token& at = Next();
            ExprPtr r;
            if (IsOp("-")) {
                const Token& neg = Next();
                auto u = Make<UnaryExpr>(neg);
                u->op = UnaryOp::Neg;
                u->operand = Primary();
                r = std::move(u);
            } else {
                r = Primary();
            }
            l = Binary(at, BinaryOp::Pow, std::move(l), std::move(r));
        }
        return l;
    }

    ExprPtr Primary() {
        const Token& at = Peek();
        if (at.kind == Tok::Literal) {
            Next();
            auto lit = std::make_unique<LiteralExpr>(at.value);
            lit->pos = {at.line, at.column};
            return lit;
        }
        if (at.kind == Tok::Op && at.text == "(") {
            Next();
            // "(" with nothing after it on the line is a plain syntax error.
            if (AtEos()) Fail(code::SyntaxError);
            auto p = Make<ParenExpr>(at);
            p->inner = Expression();
            ExpectOp(")", code::ExpectedRParen);
            return Postfix(std::move(p));
        }
        if (at.kind == Tok::Op && at.text == ".") return LeftExpression();
        if (at.kind != Tok::Name) Fail(code::ExpectedExpression);
        auto literal = [&](vb::Variant v) {
            Next();
            auto lit = std::make_unique<LiteralExpr>(std::move(v));
            lit->pos = {at.line, at.column};
            return lit;
        };
        switch (at.keyword) {
            case Kw::None:
            case Kw::Me: return LeftExpression();
            case Kw::True: return literal(vb::Variant(true));
            case Kw::False: return literal(vb::Variant(false));
            case Kw::Empty: return literal(vb::Variant());
            case Kw::Null: return literal(vb::Variant::Null());
            case Kw::Nothing: return literal(vb::Nothing());
            case Kw::New: {
                Next();
                auto n = Make<NewExpr>(at);
                n->className = Identifier();
                return n;
            }
            default: Fail(code::ExpectedExpression);
        }
    }

    std::vector<Token> toks_;
    size_t pos_ = 0;
    size_t stopAt_ = static_cast<size_t>(-1);
};

}  // namespace

std::unique_ptr<Chunk> ParseProgram(std::string_view text) {
    return Parser(text).Program();
}

ExprPtr ParseExpression(std::string_view text) {
    return Parser(text).SingleExpression();
}

}  // namespace vbs
