#pragma once

#include <string>

#include "engine/Routine.h"
#include "platform/Http.h"

/// Whole files from the web or the disk. Both answer alike: a body, or an error text.
namespace seoga::Fetch {

bool IsWebAddress(std::string_view a_strAddress);

/// These three block, so they are for workers. A file is named by its path or by a "file://" address.
HttpResponse Get(std::string a_strURL);
HttpResponse Read(std::string_view a_strFile);
HttpResponse GetOrRead(const std::string& a_strAddress);

/// For routines; the answer comes in a later frame.
Task<HttpResponse> GetAsync(std::string a_strURL);
Task<HttpResponse> ReadAsync(std::string a_strFile);

}  // namespace seoga::Fetch
