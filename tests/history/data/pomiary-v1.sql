-- A measurement history as the first version of its schema wrote it (PRAGMA user_version 1:
-- the two tables, none of the indexes that version 2 adds), with one tone and one ink
-- measurement. pomiary-v1.sqlite beside it is made from this script:
--
--     rm -f pomiary-v1.sqlite && sqlite3 pomiary-v1.sqlite < pomiary-v1.sql
--
-- The statements of the tables are the ones the program runs for version 1.

CREATE TABLE pomiar (id INTEGER PRIMARY KEY AUTOINCREMENT,rodzaj TEXT NOT NULL,zapisano TEXT NOT NULL,opis TEXT NOT NULL,data TEXT NOT NULL,maszyna TEXT NOT NULL,farba TEXT NOT NULL);
CREATE TABLE wartosc (pomiar INTEGER NOT NULL REFERENCES pomiar (id) ON DELETE CASCADE,nazwa TEXT NOT NULL,tekst TEXT NOT NULL,liczba REAL,UNIQUE (pomiar, nazwa));

INSERT INTO pomiar (rodzaj, zapisano, opis, data, maszyna, farba)
VALUES ('tony', '2023-11-20T08:15:00.000Z', 'zlecenie 1181', '20.11.2023', 'Heidelberg', 'Huber');
INSERT INTO wartosc (pomiar, nazwa, tekst, liczba) VALUES
    (1, 'txtC100in', '1,45', 1.45),
    (1, 'lblC80pout', '+18%', 18),
    (1, 'lblM80pout', '+17%', 17),
    (1, 'lblY80pout', '+15%', 15),
    (1, 'lblK80pout', '-', NULL);

INSERT INTO pomiar (rodzaj, zapisano, opis, data, maszyna, farba)
VALUES ('farby', '2023-11-21T09:30:00.000Z', 'zlecenie 1182', '21.11.2023', 'Roland', 'Siegwerk');
INSERT INTO wartosc (pomiar, nazwa, tekst, liczba) VALUES
    (2, 'cmbkoldr', 'CMY', NULL),
    (2, 'lblprzCM', '78,6%', 78.6);

PRAGMA user_version = 1;
