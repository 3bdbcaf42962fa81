/* Gérer la file d'attente: réessayer après l'échec. Auteur: José Müller */
int retry_count = 3; /* nombre d'essais, où ça échoue */
