"""Modules of tools/gen_front_scenes.py: the front end's four scenes."""
