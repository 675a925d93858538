/*
 * Builds the generated source as one string: a fixed head, one initializer per row in the given
 * order, and the function that hands the array out. It checks nothing itself and relies on rows
 * from the reader, which lets no control character but the line break into a text.
 */
#include "text_table_writer.h"

namespace text_table_gen {

namespace {

// A string_view literal; UTF-8 bytes pass through as they are.
void append_literal(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  // The sv suffix takes the length from the literal, so nothing has to measure the text at run
  // time.
  out += "\"sv";
}

}  // namespace

std::string write_cpp(const std::vector<Row>& rows, std::string_view source_name) {
  std::string out;
  out += "// Generated from ";
  out += source_name;
  out += " by text_table_gen; edit the source, not this file.\n";
  out += "#include \"localization/text_table_rows.h\"\n\n";
  out += "namespace game {\n\n";
  // C++ doesn't allow an array of no elements, so an empty table gets an empty span instead.
  if (rows.empty()) {
    out += "std::span<const TextTableRow> text_table_rows() { return {}; }\n\n";
    out += "}  // namespace game\n";
    return out;
  }
  out += "namespace {\n\nusing namespace std::string_view_literals;\n\n";
  out += "constexpr TextTableRow kRows[] = {\n";
  for (const Row& row : rows) {
    out += "    {";
    append_literal(out, row.key);
    out += ", ";
    append_literal(out, row.actor);
    // The outer brace opens the std::array, the inner one the plain array inside it.
    out += ", {{";
    for (std::size_t i = 0; i < row.text.size(); ++i) {
      if (i != 0) out += ", ";
      append_literal(out, row.text[i]);
    }
    out += "}}},\n";
  }
  out += "};\n\n}  // namespace\n\n";
  out += "std::span<const TextTableRow> text_table_rows() { return kRows; }\n\n";
  out += "}  // namespace game\n";
  return out;
}

}  // namespace text_table_gen
