"""What surfaces look like: materials, the palette, tiling textures, printed pictures and skies."""
