#pragma once
// Turns checked rows into a C++ source of constant arrays.
#include <string>
#include <string_view>
#include <vector>

#include "text_table_reader.h"

namespace text_table_gen {

std::string write_cpp(const std::vector<Row>& rows, std::string_view source_name);

}  // namespace text_table_gen
