// The scribble-strip icons (filled in by the icon table).
#include "tools/artwork/Picture.h"

std::vector<Picture> scribblePictures() { return {}; }
