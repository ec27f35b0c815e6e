#pragma once
// Temporary files no other local user can plant or redirect: a folder of this user's own under the
// system's temporary folder, and unique names created exclusively inside a folder.
#include <string>
#include <string_view>

namespace files {

// "<system temp>/jexline-<uid>/", created with owner-only rights. A folder of that name that is a
// link, not a folder, owned by someone else or open to others is never used: a fresh folder of this
// user's is made instead and kept for the rest of the process. Native path ending in "/".
std::string PrivateTempFolder();

// Creates a new empty file "<up to 3 characters of prefix><hex digits>.tmp" in `folder`, never
// opening an existing one, and returns its native path. Raises the file layer's error when the
// folder cannot take it.
std::string CreateUniqueTempFile(std::string_view folder, std::string_view prefix);

}  // namespace files
