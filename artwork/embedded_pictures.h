// Where this layer embeds what it makes: the stored pictures, each at the path below assets/ that
// the artwork table writes it to, and the words of every drawing (*.words.json beside it).
#pragma once

#include <string_view>

namespace sc {

inline constexpr std::string_view storedPicturePrefix = ":/assets/";
inline constexpr std::string_view pictureWordsFolder = ":/picture_words";

} // namespace sc
