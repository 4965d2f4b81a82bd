"""Pieces every art and scene generator shares: where content is written (content), the palette
(palette), number and path formatting and the picture document (svg), small geometry (geom) and
scene-object helpers (scene). Standard library only."""
