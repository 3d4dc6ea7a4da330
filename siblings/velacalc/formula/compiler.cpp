/*
 * Compiles the text of a formula into one tree of nodes by walking the syntax that Parse returns.
 * Each name is resolved in a Scope, which holds the variables of the text at hand and points to
 * the scope of the caller. Variables and functions are expanded where they are used: their own
 * text is parsed and built by the same Compiler, so its counters for nodes and depth span the
 * whole expansion. A fault travels as an exception up to Compile, which turns it into the error of
 * the result.
 */
#include "siblings/velacalc/formula/compiler.h"

#include <veladraw/velacalc/formula_store.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "siblings/velacalc/formula/builtins.h"
#include "siblings/velacalc/formula/fault.h"
#include "siblings/velacalc/formula/stock.h"
#include "siblings/velacalc/formula/syntax.h"

namespace vela::formula {
namespace {

// Where the candle patterns are kept: with the searches.
constexpr int kPatternFiles = static_cast<int>(IndexKind::Search);
// Functions that call each other twice double in size at every level; this ends it.
constexpr int kMaxNodes = 5000;

struct Variable {
    CString name;
    CString value;
    const Syntax* argument = nullptr;  // of the call; takes the place of the value
    NodePtr unused = nullptr;          // the argument as compiled to check it, until its first use
    bool beingCompiled = false;
};

// The variables of the formula or called function whose text is being compiled.
struct Scope {
    // Compared by address to find recursion, so it has to point at the element of the list that
    // FindFunction would return.
    const SFunction* function = nullptr;
    // Null for the formula itself. Otherwise it points to a scope on the stack of a BuildCall or
    // Compile that is still running.
    Scope* caller = nullptr;
    std::vector<Variable> variables = {};
};

// Keeps the order of the variables, because BuildCall assigns arguments by place.
Scope OpenScope(const SFunction& function, Scope* caller) {
    Scope scope{&function, caller};
    for (int i = 0; i < kFormulaVariableCount; ++i) {
        Variable variable{function.varName[i], function.varValue[i]};
        variable.value.Trim();
        if (!variable.name.Trim().IsEmpty())
            scope.variables.push_back(std::move(variable));
    }
    return scope;
}

Variable* FindVariable(Scope& scope, const CString& name) {
    const auto found = std::ranges::find_if(
        scope.variables, [&](const Variable& variable) { return variable.name.CompareNoCase(name) == 0; });
    return found == scope.variables.end() ? nullptr : &*found;
}

class Compiler {
public:
    explicit Compiler(Libraries libraries) : libraries_(libraries) {}

    NodePtr Build(const Syntax& syntax, Scope& scope) {
        // A throw leaves depth_ raised, which does no harm, as the fault ends the whole
        // compilation.
        if (++nodes_ > kMaxNodes || ++depth_ > kMaxDepth)
            Refuse(Fault::TooComplex, syntax.position);
        NodePtr node = syntax.name.IsEmpty() ? MakeConstant(syntax.number) : BuildName(syntax, scope);
        --depth_;
        return node;
    }

private:
    // The order decides which meaning wins: a variable named C hides the close price, and a
    // builtin hides a function. A name with arguments is never a variable.
    NodePtr BuildName(const Syntax& use, Scope& scope) {
        if (Variable* variable = use.arguments.empty() ? FindVariable(scope, use.name) : nullptr)
            return BuildVariable(use, *variable, scope);
        if (const Builtin* builtin = FindBuiltin(use.name))
            return BuildBuiltin(use, *builtin, scope);
        if (const SFunction* function = FindFunction(use.name))
            return BuildCall(use, *function, scope);
        Refuse(Fault::UnknownName, use.position, use.name);
    }

    NodePtr BuildVariable(const Syntax& use, Variable& variable, Scope& scope) {
        // The first use takes the node compiled in BuildCall and leaves null behind. Later uses
        // compile the argument again, since the node has been given away.
        if (variable.unused)
            return std::move(variable.unused);
        // An argument is written in the caller's words. In F(Len) the name means the caller's Len,
        // even if F has a variable Len of its own.
        if (variable.argument)
            return Build(*variable.argument, *scope.caller);
        // A label such as "Close Price" is no formula, having a blank in it.
        if (variable.value.Find(' ') >= 0 && FindBuiltin(variable.value))
            return Build({use.position, variable.value}, scope);
        // With A set to "B + 1" and B to "A", the second arrival at A finds the flag set. It is
        // cleared after the build, so A + A is fine.
        if (std::exchange(variable.beingCompiled, true))
            Refuse(Fault::Recursion, use.position, use.name);
        NodePtr node = BuildText(use, variable.value, scope);
        variable.beingCompiled = false;
        return node;
    }

    NodePtr BuildBuiltin(const Syntax& call, const Builtin& builtin, Scope& scope) {
        const auto count = std::ssize(call.arguments);
        // Has to come before make, which indexes the arguments without a check: Avg(C) has 1 where
        // 2 are needed and stops here.
        if (count < builtin.fewestArguments || count > builtin.mostArguments)
            Refuse(Fault::ArgumentCount, call.position, call.name);
        Arguments arguments;
        for (const Syntax& argument : call.arguments)
            arguments.push_back({Build(argument, scope), argument.position});
        return builtin.make(arguments);
    }

    NodePtr BuildCall(const Syntax& call, const SFunction& function, Scope& scope) {
        // Walking up the callers also finds detours, as when A calls B and B calls A. F(F(C))
        // passes, because arguments are built in the scope of the caller, where F is not open yet.
        for (const Scope* outer = &scope; outer; outer = outer->caller) {
            if (outer->function == &function)
                Refuse(Fault::Recursion, call.position, call.name);
        }
        Scope inner = OpenScope(function, &scope);
        if (call.arguments.size() > inner.variables.size())
            Refuse(Fault::ArgumentCount, call.position, call.name);
        for (std::size_t i = 0; i < inner.variables.size(); ++i) {
            Variable& variable = inner.variables[i];
            if (i < call.arguments.size()) {
                variable.argument = &call.arguments[i];
                // Built at once, so that a fault shows even in an argument that the function never
                // uses, and with its position in the caller's text.
                variable.unused = Build(call.arguments[i], scope);
            } else if (variable.value.IsEmpty()) {
                // A variable left without an argument falls back on its own value, so only an
                // empty one makes the argument compulsory.
                Refuse(Fault::ArgumentCount, call.position, call.name);
            }
        }
        return BuildText(call, function.expression, inner);
    }

    // A fault in another text is reported at the name that led there.
    NodePtr BuildText(const Syntax& use, const CString& text, Scope& scope) {
        try {
            // The parsed syntax is a temporary that lives until Build returns, which is long
            // enough for the argument pointers of inner scopes.
            return Build(Parse(text.View()), scope);
        } catch (const FormulaError& error) {
            // An unknown Foo in the text of F, used at position 4, becomes position 4 with "F:
            // Unknown name: Foo". Each further level puts its name in front.
            throw FormulaError{use.position, use.name + ": " + error.reason};
        }
    }

    const SFunction* FindFunction(const CString& name) {
        if (const SFunction* function = libraries_.functions ? libraries_.functions->Find(name) : nullptr)
            return function;
        // The store is read only when a name is not among the functions, and at most once for each
        // Compiler. The pointer then leads to a member, so a Compiler must not be copied or moved
        // afterwards.
        if (!libraries_.candles) {
            storedCandles_ = ReadCandlePatterns();
            libraries_.candles = &storedCandles_;
        }
        if (const SFunction* pattern = libraries_.candles->Find(name))
            return pattern;
        // A stock pattern answers to its name in either language, as the prices do.
        const std::optional<SString> inForce = StockNameIn(kPatternFiles, name);
        return inForce ? libraries_.candles->Find(*inForce) : nullptr;
    }

    Libraries libraries_;
    SFunctionList storedCandles_;
    int nodes_ = 0;
    int depth_ = 0;
};

}  // namespace

// Only a FormulaError becomes a result; any other exception passes through to the caller.
Compiled Compile(const SFunction& formula, Libraries libraries) {
    try {
        Scope scope = OpenScope(formula, nullptr);
        return {Compiler(libraries).Build(Parse(formula.expression.View()), scope), std::nullopt};
    } catch (const FormulaError& error) {
        return {nullptr, error};
    }
}

}  // namespace vela::formula
