/*
 * Defines Qt resource paths; the header's extern declarations give these const arrays external
 * linkage.
 */
#include "picture_names.h"

namespace heapdemo::pictures {

const char kAppIcon32[] = ":/icons/app32.png";
const char kAppIcon16[] = ":/icons/app16.png";
const char kImageStrip[] = ":/images/strip129.png";
const char kPenguin[] = ":/images/penguin131.png";

}  // namespace heapdemo::pictures
