#include "Art.h"
namespace artgen { void drawCatArt(AssetWriter&) {} }
