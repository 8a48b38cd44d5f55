/*
 * Writes the red error line that names the document with bad bytes.
 */
#include "framework/JsonText.h"

#include "framework/Log.h"

void JsonText::ReportInvalidText(std::string_view what) {
    Log::Error(std::string(what) + ": a text is not valid UTF-8; its bad bytes are replaced", LogColor::red);
}
