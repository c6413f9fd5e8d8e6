#pragma once

#include <string>
#include <string_view>

#include "wire/Protocol.h"

// "4D 0E 'abc'": bytes in hexadecimal, and texts in single quotes.
inline Bytes Hex(std::string_view written) {
    Bytes bytes;
    bool isText = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\'') {
            isText = !isText;
        } else if (isText) {
            bytes.push_back(written[i]);
        } else if (written[i] != ' ') {
            bytes.push_back(std::stoi(std::string(written.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}
