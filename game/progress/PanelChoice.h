#pragma once
// The choice of panel the level-selection scene opens with when it is next
// created, carried across scene loads: 1 to 3 in LevelSelectioncheckPanal asks
// for the level list of that mode, a value in ModecheckPanal for the mode
// list, 0 in both for the scene's own first panel. Both are 0 at launch.
namespace engine {

struct PanelChoice {
    static int ModecheckPanal;
    static int LevelSelectioncheckPanal;
};

}  // namespace engine
