"""Painters of the island's art: ground, water, vegetation and rocks."""
