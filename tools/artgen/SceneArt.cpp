#include "Art.h"
namespace artgen { void drawSceneArt(AssetWriter&) {} }
