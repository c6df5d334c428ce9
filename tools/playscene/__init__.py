"""The play scene's generator modules (tools/gen_play_scene.py puts them
together): the world map, the robot, the vehicles, the zones, the people,
the props, the 20 rescue levels, the level music, and the HUD (hud.py)."""
