// Turns a reply package ("<id 0v/ 1v/ 2v/>text/>...") into a list of nodes,
// with the scanner's rules: a blank abandons an attribute value, a "/"
// ends one, ">" ends the tag and stores what was collected as the text.
#pragma once

#include <string_view>

#include "netrelay/PacketNode.h"

// The first node of the list, or null when the package holds no "<".
PacketNode* ParsePackage(std::string_view narrow);
