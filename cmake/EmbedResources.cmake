# Writes OUTPUT, a source file that holds the bytes of FILES under their names below FOLDER.
set(rows "")
foreach(file IN LISTS FILES)
    file(RELATIVE_PATH name ${FOLDER} ${file})
    file(SIZE ${file} size)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
    string(APPEND rows "        {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"foundation/resources.h\"

#include <map>

std::string_view vela::Resource(std::string_view name) {
    static const std::map<std::string_view, std::string_view> table = {
${rows}    };
    const auto found = table.find(name);
    return found == table.end() ? std::string_view() : found->second;
}
")
