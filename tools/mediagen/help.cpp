// The help file vempu.HLP, written from its text.
#include "tools/mediagen/help_text.h"
#include "tools/mediagen/media_out.h"
#include "tools/mediagen/modules.h"

namespace mediagen {

void generateHelp(const Out& out) { writeText(out, kol::media::kHelpFile, kHelpText); }

}  // namespace mediagen
