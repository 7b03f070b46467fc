#pragma once
// Outside text made safe for the protocol page.
#include <string>

// The text as it may stand in the page's content: &, <, >, " and ' become character
// references, so no typed or loaded text can add markup; a character that code page
// 1250 cannot hold becomes a numeric reference instead of a question mark.
std::string HtmlText(const std::string& utf8);
