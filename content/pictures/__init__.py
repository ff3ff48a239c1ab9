"""Stills rendered from the game's own models."""
