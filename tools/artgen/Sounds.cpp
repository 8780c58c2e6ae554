#include "Art.h"
namespace artgen { void synthesiseSounds(AssetWriter&) {} }
