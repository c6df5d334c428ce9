/*
 * Holds the two panel choices, both 0 until something sets them.
 */
#include "game/progress/PanelChoice.h"

namespace engine {

int PanelChoice::ModecheckPanal = 0;
int PanelChoice::LevelSelectioncheckPanal = 0;

}  // namespace engine
