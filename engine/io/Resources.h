#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace engine {

// The content folder, read by resource path without extension ("Data/Cook", "Dialogue/x").
class Resources {
 public:
  static void SetContentFolder(const std::filesystem::path& folder);
  static std::filesystem::path ContentFolder();

  // Relative, non-empty, no ".." component, no leading separator, no NUL, no backslash.
  static bool IsSafeResourcePath(std::string_view resourcePath);

  // The extensions ReadText and Exists try, in this order; "" is the name as given.
  static const std::vector<std::string>& TextExtensions();

  // Reads the first of <path>.json, <path>.txt, <path>.lua, <path>.md, <path> that exists; a
  // byte-order mark is skipped. The error names the resource path and the content folder.
  static Status ReadText(std::string_view resourcePath, std::string& out);
  static bool Exists(std::string_view resourcePath);
  // Whether <path><ext> is a regular file for one of the extensions; logs nothing, so it
  // serves the lookups that try several names.
  static bool Exists(std::string_view resourcePath, const std::vector<std::string>& extensions);

  // The extensions pictures are looked up with, in this order ("" = the name as given).
  static const std::vector<std::string>& PictureExtensions();
  static bool PictureExists(std::string_view resourcePath);
  // The pictures directly in a folder of the content, as resource paths without extension
  // ("Puzzles/a"), sorted; empty for a folder that is missing or not a safe path. Symbolic links
  // and files without a picture extension are left out, so nothing outside the content shows.
  static std::vector<std::string> ListPictures(std::string_view folder);
  // The extensions sound clips and music are looked up with, in this order.
  static const std::vector<std::string>& SoundExtensions();
  // The first existing regular file among <path><ext> for each ext in order ("" = as given).
  static std::optional<std::filesystem::path> FindFile(std::string_view resourcePath,
                                                       const std::vector<std::string>& extensions);

  // Where content comes from when nobody set it: the --content value when non-empty, else
  // $TOLVARIN_CONTENT, else content/ next to the executable, else ../share/tolvarin/content next
  // to it, else `fallback` (the folder known at build time).
  static std::filesystem::path DefaultContentFolder(std::string_view contentOption,
                                                    const std::filesystem::path& fallback);
};

}  // namespace engine
