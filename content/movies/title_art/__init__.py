"""The pictures of the title: an island at sunset, seen from a castaway's beach."""
