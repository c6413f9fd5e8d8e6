"""The four robots: their parts, skins, faces and clips."""
