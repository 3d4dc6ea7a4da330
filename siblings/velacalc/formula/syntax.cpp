/*
 * Turns formula text into a tree of Syntax nodes by precedence climbing, with one token read
 * ahead. ReadToken cuts the text into tokens, Parser holds the next one in token_, and its methods
 * call each other recursively to build nodes from the operands up. An operator becomes a call
 * named by the function column of its table row, so later stages meet only numbers and calls.
 * Input that does not parse ends in Refuse, with a fault and a byte position.
 */
#include "siblings/velacalc/formula/syntax.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "siblings/velacalc/formula/fault.h"

namespace vela::formula {
namespace {

// From the loosest binding to the tightest.
enum Precedence { kOr, kAnd, kComparison, kSum, kProduct, kSign };

struct Operator {
    // Matched without regard to case. Several spellings may share a function, as "=" and "==" do,
    // and the tree does not keep which one was written.
    const char* spelling;
    Precedence precedence;
    const char* function;
};

constexpr Operator kInfix[] = {
    {"or", kOr, "||"},        {"||", kOr, "||"},         {"and", kAnd, "&&"},       {"&&", kAnd, "&&"},
    {"<", kComparison, "<"},  {"<=", kComparison, "<="}, {">", kComparison, ">"},   {">=", kComparison, ">="},
    {"=", kComparison, "=="}, {"==", kComparison, "=="}, {"<>", kComparison, "!="}, {"!=", kComparison, "!="},
    {"+", kSum, "+"},         {"-", kSum, "-"},          {"*", kProduct, "*"},      {"/", kProduct, "/"},
};
// The precedence is that of the operand.
constexpr Operator kPrefix[] = {{"not", kComparison, "!"}, {"!", kComparison, "!"}, {"-", kSign, "(-)"}};

// Longer signs first, so that "<=" is not read as "<".
constexpr std::string_view kSigns[] = {"||", "&&", "<=", ">=", "==", "<>", "!=", "<", ">", "=",
                                       "+",  "-",  "*",  "/",  "!",  "(",  ")",  "[", "]", ","};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The bytes of the word that the text begins with.
std::size_t WordLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        // A lead byte takes the byte after it along unexamined, so a second byte that looks like a
        // sign does not end the word. A lead byte that ends the text has no partner and stays
        // outside the word.
        if (IsLeadByte(text[length]) && length + 1 < text.size())
            length += 2;
        else if (IsLatinLetter(text[length]) || (length > 0 && IsDigit(text[length])))
            ++length;
        else
            break;
    }
    return length;
}

template <std::size_t N>
const Operator* FindOperator(const Operator (&table)[N], const CString& spelling) {
    const auto* found =
        std::ranges::find_if(table, [&](const Operator& row) { return spelling.CompareNoCase(row.spelling) == 0; });
    return found == std::end(table) ? nullptr : found;
}

struct Token {
    enum class Kind { End, Number, Name, Sign };

    Kind kind = Kind::End;
    int position = 0;
    // The spelling exactly as in the text: Take adds its byte length to the position to find where
    // the next token starts.
    CString text = {};
    double number = 0;
};

Token ReadToken(std::string_view text, std::size_t from) {
    // With only blanks left the search gives npos, which min turns into the text's size, so substr
    // stays valid and the End token sits just behind the text.
    from = std::min(text.find_first_not_of(" \t\r\n", from), text.size());
    const int position = static_cast<int>(from);
    const std::string_view rest = text.substr(from);
    if (rest.empty())
        return {Token::Kind::End, position};
    if (IsDigit(rest[0]) || rest[0] == '.') {
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // A lone "." and a number too large for a double both end here. A leading minus never
        // reaches this point, as it is a sign of its own.
        if (error != std::errc())
            Refuse(Fault::BadNumber, position);
        return {Token::Kind::Number, position, std::string_view(rest.data(), end), number};
    }
    // The word operators "and", "or" and "not" fail IsName and become signs, so the operator
    // tables treat them like "&&", "||" and "!".
    if (const std::string_view word = rest.substr(0, WordLength(rest)); !word.empty())
        return {IsName(word) ? Token::Kind::Name : Token::Kind::Sign, position, word};
    for (const std::string_view sign : kSigns) {
        if (rest.starts_with(sign))
            return {Token::Kind::Sign, position, sign};
    }
    Refuse(Fault::UnexpectedCharacter, position);
}

// Keeps height at one more than the tallest argument. The limit is needed besides depth_, because
// a chain such as 1+1+1 grows in the loop of Expression without deeper recursion: 199 plus signs
// give height 200 and pass, one more is refused.
void AddArgument(Syntax& call, Syntax argument) {
    call.height = std::max(call.height, argument.height + 1);
    if (call.height > kMaxDepth)
        Refuse(Fault::TooComplex, call.position);
    call.arguments.push_back(std::move(argument));
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), token_(ReadToken(text, 0)) {}

    Syntax Whole() {
        Syntax formula = Expression(kOr);
        if (token_.kind != Token::Kind::End)
            Refuse(Fault::OperatorExpected, token_.position);
        return formula;
    }

private:
    Token Take() {
        const auto end = static_cast<std::size_t>(token_.position) + token_.text.View().size();
        return std::exchange(token_, ReadToken(text_, end));
    }

    bool Accept(const char* sign) {
        if (token_.text != sign)
            return false;
        Take();
        return true;
    }

    void Close(const char* bracket) {
        if (!Accept(bracket))
            Refuse(Fault::ClosingBracketExpected, token_.position, bracket);
    }

    // Reads as far as the operators bind at least as tightly as `loosest`.
    Syntax Expression(int loosest) {
        // Counts nesting while it is being read. Brackets add no node and hence no height, so a
        // long run of "(" is stopped only here.
        if (++depth_ > kMaxDepth)
            Refuse(Fault::TooComplex, token_.position);
        Syntax left = Operand();
        for (;;) {
            const Operator* infix = FindOperator(kInfix, token_.text);
            if (!infix || infix->precedence < loosest)
                break;
            Syntax call{Take().position, infix->function};
            AddArgument(call, std::move(left));
            // One level tighter for the right operand makes equal operators group to the left: in
            // 8-3-2 the right side of the first minus stops at 3, which gives (8-3)-2 = 3.
            AddArgument(call, Expression(infix->precedence + 1));
            left = std::move(call);
        }
        --depth_;
        return left;
    }

    Syntax Operand() {
        if (const Operator* prefix = FindOperator(kPrefix, token_.text)) {
            Syntax call{Take().position, prefix->function};
            // "not a < b" takes the whole comparison and means not (a < b), while "-a * b" takes
            // only a and means (-a) * b.
            AddArgument(call, Expression(prefix->precedence));
            return call;
        }
        Syntax value = Value();
        // Subscripts bind tighter than a prefix and may be chained: a[1][2] becomes "[]" of (a[1])
        // and 2.
        while (token_.text == "[") {
            Syntax call{Take().position, "[]"};
            AddArgument(call, std::move(value));
            AddArgument(call, Expression(kOr));
            Close("]");
            value = std::move(call);
        }
        return value;
    }

    Syntax Value() {
        if (token_.kind == Token::Kind::Number) {
            const Token number = Take();
            return {number.position, {}, number.number};
        }
        if (token_.kind == Token::Kind::Name)
            return Call();
        if (!Accept("("))
            Refuse(Fault::ValueExpected, token_.position);
        Syntax inner = Expression(kOr);
        Close(")");
        return inner;
    }

    Syntax Call() {
        const Token name = Take();
        Syntax call{name.position, name.text};
        // A name alone and a name with empty brackets give the same node. After a comma an
        // argument must follow, so "f(a,)" is refused in Value.
        if (!Accept("(") || Accept(")"))
            return call;
        do {
            AddArgument(call, Expression(kOr));
        } while (Accept(","));
        Close(")");
        return call;
    }

    std::string_view text_;
    Token token_;
    int depth_ = 0;
};

}  // namespace

Syntax Parse(std::string_view text) {
    return Parser(text).Whole();
}

bool IsName(std::string_view text) {
    // The lookup ignores case, so "And" is no name either.
    return !text.empty() && WordLength(text) == text.size() && !FindOperator(kInfix, text) &&
           !FindOperator(kPrefix, text);
}

}  // namespace vela::formula
