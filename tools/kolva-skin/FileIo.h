// Whole-file reading and writing for the tool.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

bool ReadWholeFile(const std::string& path, std::vector<BYTE>* bytes);
bool WriteWholeFile(const std::string& path, const BYTE* bytes, size_t size);
