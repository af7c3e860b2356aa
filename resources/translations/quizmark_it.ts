<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="TxtCloseNotAllowed">
        <source>To exit the application it is necessary to finish the Test or to enable the closure from the server.</source>
        <translation>Per chiudere il programma è necessario completare il Test oppure abilitare l'arresto da server.</translation>
    </message>
    <message id="TxtDisconnectError">
        <source>There was an error in the disconnection procedure. This workstation is now disconnected but the alert was not sent to the server.</source>
        <translation>Si è verificato un errore nella procedura di disconnessione. Questa postazione è ora disconnessa ma la notifica non è stata inviata al server.</translation>
    </message>
    <message id="TxtCloseWhileSending">
        <source>The answers are being sent to the SERVER: wait for the outcome, then close the application.</source>
        <translation>Le risposte sono in fase di invio al SERVER: attendere l'esito, poi chiudere il programma.</translation>
    </message>
    <message id="TxtAlreadyRunning">
        <source>Veltro Quizmark CLIENT is already running.</source>
        <translation>Veltro Quizmark CLIENT è già in esecuzione.</translation>
    </message>
    <message id="TxtIPPromptTitle">
        <source>SERVER IP address</source>
        <translation>Indirizzo IP del SERVER</translation>
    </message>
    <message id="TxtIPPromptLabel">
        <source>SERVER IP: </source>
        <translation>IP SERVER: </translation>
    </message>
    <message id="TxtIPNotChanged">
        <source>The IP address of the server has not been changed.</source>
        <translation>L'indirizzo IP del server non è stato modificato.</translation>
    </message>
    <message id="TxtFilesDeleted">
        <source>The temporary files of Veltro Quizmark CLIENT have been deleted.</source>
        <translation>I file temporanei di Veltro Quizmark CLIENT sono stati correttamente cancellati.</translation>
    </message>
    <message id="TxtIPChangedRestart">
        <source>The IP address of the server has been modified.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up again.</source>
        <translation>L'indirizzo IP del server è stato correttamente modificato.&#xd;
L'applicazione verrà ora chiusa; una volta rilanciata, la connessione con il server sarà stabilita.</translation>
    </message>
    <message id="TxtFilesDeleteConfirm">
        <source>The temporary files of Veltro Quizmark CLIENT will be completely deleted.&#xd;
WARNING: the Tests saved locally and not yet evaluated will be completely deleted.&#xd;
Do you want to proceed?</source>
        <translation>I file temporanei di Veltro Quizmark CLIENT verranno cancellati.&#xd;
ATTENZIONE: eventuali Test salvati localmente e non ancora valutati saranno definitivamente eliminati.&#xd;
Si desidera proseguire?</translation>
    </message>
    <message id="TxtClearNotEnabled">
        <source>To proceed with the deletion of the temporary files of Veltro Quizmark CLIENT, it is necessary to enable this feature from the server.</source>
        <translation>Per procedere alla cancellazione dei file temporanei di Veltro Quizmark CLIENT è necessario abilitare l'operazione da server.</translation>
    </message>
    <message id="TxtIPInvalidOrUnchanged">
        <source>The IP address is not correct or has not been modified.&#xd;
Click on the &quot;Tools&quot; icon to insert it again.</source>
        <translation>L'indirizzo IP digitato non è corretto o non è stato modificato.&#xd;
Agire sull'icona &quot;Strumenti&quot; per eseguire nuovamente l'inserimento.</translation>
    </message>
    <message id="TxtChooseTeacher">
        <source>You must choose a teacher or enter a code.</source>
        <translation>Devi scegliere un docente o inserire un codice.</translation>
    </message>
    <message id="TxtTeacherListLabel">
        <source>List of teachers</source>
        <translation>Elenco docenti</translation>
    </message>
    <message id="TxtNewTeacherCode">
        <source>New teacher code</source>
        <translation>Codice nuovo docente</translation>
    </message>
    <message id="TxtChooseTeacherItem">
        <source>- choose your teacher -</source>
        <translation>- scegli il tuo docente -</translation>
    </message>
    <message id="TxtTestNotAvailable">
        <source>Test not available on the SERVER.</source>
        <translation>Test non disponibile sul SERVER.</translation>
    </message>
    <message id="TxtTestFileUnreadable">
        <source>Network error: test file not readable</source>
        <translation>Errore di rete: file Test ricevuto illeggibile</translation>
    </message>
    <message id="TxtTestFileNotReceived">
        <source>Network error: test file not received</source>
        <translation>Errore di rete: file Test non ricevuto</translation>
    </message>
    <message id="TxtTestFileMissing">
        <source>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</source>
        <translation>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</translation>
    </message>
    <message id="TxtNamePromptTitle">
        <source>Enter your surname and name</source>
        <translation>Inserisci il tuo cognome e nome</translation>
    </message>
    <message id="TxtNamePromptLabel">
        <source>Surname and Name: </source>
        <translation>Cognome e Nome: </translation>
    </message>
    <message id="TxtIPInvalid">
        <source>The IP address is not correct.</source>
        <translation>L'indirizzo IP digitato non è corretto.</translation>
    </message>
    <message id="TxtWaitConnection">
        <source>To start, wait for the connection and click on &quot;TEST request&quot;.</source>
        <translation>Attendi la connessione e clicca su&#xd;
&quot;Richiedi il TEST&quot; per iniziare.</translation>
    </message>
    <message id="TxtConnectedStart">
        <source>Workstation connected. To start, click on &quot;TEST request&quot;.</source>
        <translation>Postazione connessa. Clicca su&#xd;
&quot;Richiedi il TEST&quot; per iniziare.</translation>
    </message>
    <message id="TxtConnectingTo">
        <source>%s connecting to %s</source>
        <translation>%s in connessione a %s</translation>
    </message>
    <message id="TxtConnectedTo">
        <source>%s connected to %s</source>
        <translation>%s connesso a %s</translation>
    </message>
    <message id="TxtIPAcquiredRestart">
        <source>The IP address of the server has been acquired.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up.</source>
        <translation>L'indirizzo IP del server è stato correttamente acquisito.&#xd;
L'applicazione verrà ora chiusa; una volta rilanciata, la connessione con il server sarà stabilita.</translation>
    </message>
    <message id="TxtDecodedIPInvalid">
        <source>The decoded IP address is not correct.&#xd;
Please use only the QR code shown by Veltro LAB / CLASS / TEACHER.</source>
        <translation>L'indirizzo IP decodificato non è corretto.&#xd;
Utilizzare solo il codice QR visualizzato da Veltro LAB / CLASS / TEACHER.</translation>
    </message>
    <message id="TxtScanQRCode">
        <source>Scan QR code </source>
        <translation>Scansione codice QR </translation>
    </message>
    <message id="TxtCameraUnavailable">
        <source>The camera of this computer cannot be used to scan the QR code.&#xd;
Type the IP address of the server instead.</source>
        <translation>La fotocamera di questo computer non può essere usata per scansionare il codice QR.&#xd;
Scrivere invece l'indirizzo IP del server.</translation>
    </message>
    <message id="TxtQRReaderMissing">
        <source>Veltro Quizmark CLIENT cannot load its QR code reader:&#xd;
%s&#xd;
Type the IP address of the server instead, and have the application installed again.</source>
        <translation>Veltro Quizmark CLIENT non può caricare il suo lettore di codici QR:&#xd;
%s&#xd;
Scrivere invece l'indirizzo IP del server e far installare di nuovo l'applicazione.</translation>
    </message>
    <message id="TxtRemoteUnavailable">
        <source>An error has occurred. The remote access mode is temporarily unavailable.&#xd;
Check the Internet connection of this computer.</source>
        <translation>Si è verificato un errore. La modalità di accesso remoto non è momentaneamente disponibile.&#xd;
Controllare la connessione a Internet di questo computer.</translation>
    </message>
    <message id="TxtNetworkModuleMissing">
        <source>Veltro Quizmark CLIENT cannot load its network module:&#xd;
%s&#xd;
It cannot reach the server: have the application installed again.</source>
        <translation>Veltro Quizmark CLIENT non può caricare il suo modulo di rete:&#xd;
%s&#xd;
Non può raggiungere il server: far installare di nuovo l'applicazione.</translation>
    </message>
    <message id="TxtAnswersSent">
        <source>Answers sent correctly to the SERVER.</source>
        <translation>Risposte correttamente inviate al SERVER.</translation>
    </message>
    <message id="TxtAnswersFingerprint">
        <source>Receipt of the answers sent: %s</source>
        <translation>Ricevuta delle risposte inviate: %s</translation>
    </message>
    <message id="TxtTestAlreadyDone">
        <source>The Test currently running has been partially or totally performed. To finish the Test or to resend the answers to the SERVER, use the function &quot;Recover Test&quot;.</source>
        <translation>Il Test attualmente in esecuzione sulla rete è stato svolto parzialmente o totalmente. Per completare il Test o per reinviare le risposte al SERVER, usare la funzione &quot;Recupera Test&quot;.</translation>
    </message>
    <message id="TxtAnswersSavedLocally">
        <source>Answers locally saved.&#xd;
Try sending again by communicating this code to the teacher: %s</source>
        <translation>Risposte salvate localmente.&#xd;
Provare a rieseguire l'invio comunicando questo codice al docente: %s</translation>
    </message>
    <message id="TxtTestFormatWrong">
        <source>The format of the Test received is wrong. Redo the request.</source>
        <translation>Il formato del Test ricevuto non è corretto. Rieseguire la richiesta.</translation>
    </message>
    <message id="TxtTestReceiveError">
        <source>An error occurred while receiving the Test file. Please try the request again.</source>
        <translation>Si è verificato un errore nella ricezione del Test. Rieseguire la richiesta.</translation>
    </message>
    <message id="TxtCannotSaveAnswers">
        <source>Veltro Quizmark CLIENT is not able to save the answers.&#xd;
Close the application and check the access permissions to computer folders. If necessary, reinstall the application.</source>
        <translation>Veltro Quizmark CLIENT non è in grado di salvare le risposte.&#xd;
Chiudere l'applicazione e controllare i privilegi di accesso alle risorse del computer. Se necessario, reinstallare il software.</translation>
    </message>
    <message id="TxtTestOf">
        <source>Test of </source>
        <translation>Test di </translation>
    </message>
    <message id="TxtTeacherPrefix">
        <source>Teacher </source>
        <translation>Prof. </translation>
    </message>
    <message id="TxtClassPrefix">
        <source>Class: </source>
        <translation>Classe: </translation>
    </message>
    <message id="TxtTimeLeftQuestion">
        <source>Time left for&#xd;
the current question</source>
        <translation>Tempo disponibile per&#xd;
la domanda corrente</translation>
    </message>
    <message id="TxtTimeLeftTest">
        <source>Time left for&#xd;
the Test</source>
        <translation>Tempo disponibile per&#xd;
il Test</translation>
    </message>
    <message id="TxtResendIntro">
        <source>With this procedure it is possible to complete a partially performed Test or to resend a completed Test to the SERVER for evaluation. The Test code (8 characters) will be required.&#xd;
Continue?</source>
        <translation>Con questa procedura è possibile completare un Test parzialmente svolto o reinviare al SERVER un Test completato per la valutazione. Verrà richiesto il codice identificativo (8 caratteri) del Test.&#xd;
Proseguire?</translation>
    </message>
    <message id="TxtCodePromptTitle">
        <source>Enter the Test code (8 characters)</source>
        <translation>Inserisci il codice del Test (8 caratteri)</translation>
    </message>
    <message id="TxtCodePromptLabel">
        <source>Code: </source>
        <translation>Codice: </translation>
    </message>
    <message id="TxtRunTestWithCode">
        <source>Perform the Test corresponding to the code %s?</source>
        <translation>Eseguire il Test corrispondente al codice %s?</translation>
    </message>
    <message id="TxtRecoverCompleted">
        <source>The Test corresponding to the code %s has been completed by the candidate %s on %s.&#xd;
Resend the answers to the SERVER?</source>
        <translation>Il Test corrispondente al codice %s è stato completato dal candidato %s in data %s.&#xd;
Reinviare le risposte al SERVER?</translation>
    </message>
    <message id="TxtRecoverPartial">
        <source>The Test corresponding to the code %s has been partially performed by the candidate %s on %s.&#xd;
Do you want to finish it?</source>
        <translation>Il Test corrispondente al codice %s è stato svolto parzialmente dal candidato %s in data %s.&#xd;
Si desidera completarlo?</translation>
    </message>
    <message id="TxtRecoverAnswersUnreadable">
        <source>The Test corresponding to the code %s has been performed but the answers are not readable.&#xd;
Select &quot;OK&quot; to perform it again.</source>
        <translation>Il Test corrispondente al codice %s è stato parzialmente o totalmente svolto, ma le risposte sono illeggibili.&#xd;
Scegliere &quot;OK&quot; per un nuovo svolgimento.</translation>
    </message>
    <message id="TxtTestCodeFormat">
        <source>The Test's code must be composed of 8 hexadecimal characters (digits and letters from A to F).</source>
        <translation>Il codice del Test deve essere composto da 8 caratteri esadecimali (cifre e lettere da A a F).</translation>
    </message>
    <message id="TxtTestCodeNotAvailable">
        <source>The Test with code %s is not available. It is necessary to redo the administration procedure, assigning a new code, from the server.</source>
        <translation>Il Test con codice %s non è disponibile. È necessario ripetere, da SERVER, la procedura di somministrazione, attribuendo un nuovo codice.</translation>
    </message>
    <message id="TxtResult">
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message id="TxtResultSingleTF">
        <source>Correct questions SC, True/False:</source>
        <translation>Domande RS e VF corrette:</translation>
    </message>
    <message id="TxtResultMultiTotal">
        <source>Totally correct questions MC, Ord., Match.:</source>
        <translation>Domande RM, Ord. e Abb. totalmente corrette:</translation>
    </message>
    <message id="TxtResultMultiPartial">
        <source>Partially correct questions MC, Ord., Match.:</source>
        <translation>Domande RM, Ord. e Abb. parzialmente corrette:</translation>
    </message>
    <message id="TxtResultCompTotal">
        <source>Totally correct questions Txt E.:</source>
        <translation>Domande a Compl. totalmente corrette:</translation>
    </message>
    <message id="TxtResultCompPartial">
        <source>Partially correct questions Txt E.:</source>
        <translation>Domande a Compl. parzialmente corrette:</translation>
    </message>
    <message id="TxtResultSkipped">
        <source>Skipped questions:</source>
        <translation>Domande saltate:</translation>
    </message>
    <message id="TxtComments">
        <source>Software for in-class Tests</source>
        <translation>Software per Test sommativi</translation>
    </message>
    <message id="TxtVersionPrefix">
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message id="TxtWelcome">
        <source>WELCOME</source>
        <translation>BENVENUTO</translation>
    </message>
    <message id="TxtLocalAccess">
        <source>LOCAL Access</source>
        <translation>Accesso LOCALE</translation>
    </message>
    <message id="TxtRemoteAccess">
        <source>REMOTE Access</source>
        <translation>Accesso REMOTO</translation>
    </message>
    <message id="TxtVersionInfo">
        <source>Version info</source>
        <translation>Info versione</translation>
    </message>
    <message id="TxtRecoverTest">
        <source>Recover Test</source>
        <translation>Recupera Test</translation>
    </message>
    <message id="TxtDeleteFiles">
        <source>Delete files</source>
        <translation>Cancella file</translation>
    </message>
    <message id="TxtTypeServerIP">
        <source>Type server IP</source>
        <translation>Scrivi IP server</translation>
    </message>
    <message id="TxtScanServerIP">
        <source>Scan server IP</source>
        <translation>Scansiona IP server</translation>
    </message>
    <message id="TxtTestRequest">
        <source>TEST request</source>
        <translation>Richiedi il TEST</translation>
    </message>
    <message id="TxtExampleTest">
        <source>Example TEST</source>
        <translation>TEST di esempio</translation>
    </message>
    <message id="TxtLocalInstructions">
        <source>Click or tap the button on the right to take the Test on the school network, or the one in the middle to take the EXAMPLE TEST.</source>
        <translation>Fai click o tap sul pulsante a destra per svolgere il Test sulla rete scolastica o su quello al centro per svolgere il TEST DI ESEMPIO.</translation>
    </message>
    <message id="TxtRemoteInstructions">
        <source>Choose the name of your teacher or enter the code the teacher gave you at your first access; then click or tap the button.</source>
        <translation>Scegli il nome del tuo docente o inserisci il codice che ti comunica al primo accesso; quindi fai click o tap sul pulsante.</translation>
    </message>
    <message id="TxtInstrSingleChoice">
        <source>SELECT, AS REQUIRED, ONLY ONE ANSWER AMONG THE FOLLOWING (NOT NECESSARILY THE ONE ALREADY SELECTED).%s</source>
        <translation>SELEZIONA, SECONDO QUANTO RICHIESTO, UNA SOLA RISPOSTA TRA LE SEGUENTI (NON NECESSARIAMENTE QUELLA GIÀ EVIDENZIATA).%s</translation>
    </message>
    <message id="TxtInstrMultipleChoice">
        <source>SELECT, AS REQUIRED, A NUMBER OF ANSWERS BETWEEN&#xd;
0 AND %s.</source>
        <translation>SELEZIONA, SECONDO QUANTO RICHIESTO, UN NUMERO DI RISPOSTE COMPRESO TRA&#xd;
0 E %s.</translation>
    </message>
    <message id="TxtInstrTrueFalse">
        <source>DETERMINE IF THE STATEMENT IS TRUE OR FALSE.%s</source>
        <translation>STABILISCI SE L'AFFERMAZIONE È VERA O FALSA.%s</translation>
    </message>
    <message id="TxtInstrOrdering">
        <source>DRAG THE ITEMS, ORDERING THEM AS REQUIRED.%s</source>
        <translation>TRASCINA LE VOCI, ORDINANDOLE SECONDO QUANTO RICHIESTO.%s</translation>
    </message>
    <message id="TxtInstrMatching">
        <source>DRAG THE ITEMS IN THE RIGHT COLUMN, MATCHING THEM WITH THE ITEMS IN THE LEFT COLUMN.%s</source>
        <translation>TRASCINA LE VOCI DELLA COLONNA DI DESTRA, ABBINANDOLE ALLE VOCI PRESENTI A SINISTRA.%s</translation>
    </message>
    <message id="TxtInstrCompletion">
        <source>WRITE IN THE TEXT BOXES ON THE RIGHT THE %s KEYWORDS REQUESTED AND INSERT THEM INTO THE TEXT BY CLICKING ON THE BUTTON &quot;INSERT&quot;.&#xd;
ATTENTION: THE KEYWORDS NOT INSERTED WILL NOT BE ACQUIRED.</source>
        <translation>SCRIVI NELLE CASELLE A DESTRA LE %s PAROLE CHIAVE RICHIESTE E INSERISCILE NEL TESTO AGENDO SUL PULSANTE &quot;INSERISCI&quot;.&#xd;
ATTENZIONE: LE PAROLE NON INSERITE NON VERRANNO ACQUISITE.</translation>
    </message>
    <message id="TxtTrue">
        <source>TRUE</source>
        <translation>VERO</translation>
    </message>
    <message id="TxtFalse">
        <source>FALSE</source>
        <translation>FALSO</translation>
    </message>
    <message id="TxtKeyword">
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message id="TxtInsert">
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message id="TxtAnswer">
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message id="TxtSending">
        <source>sending...</source>
        <translation>invio...</translation>
    </message>
    <message id="TxtKeywordsNotInsertedAsk">
        <source>WARNING! Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
Choose &quot;OK&quot; to proceed anyway or &quot;Cancel&quot; to return to the question.</source>
        <translation>ATTENZIONE! Alcune parole chiave non sono state acquisite (probabile mancata pressione del tasto &quot;Inserisci&quot;).&#xd;
Scegliere &quot;OK&quot; per procedere comunque o &quot;Annulla&quot; per tornare alla domanda.</translation>
    </message>
    <message id="TxtKeywordsNotInsertedTimeUp">
        <source>Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
The time for the current question has expired.</source>
        <translation>Alcune parole chiave non sono state acquisite (probabile mancata pressione del tasto &quot;Inserisci&quot;).&#xd;
Il tempo per la domanda corrente è scaduto.</translation>
    </message>
    <message id="TxtConfirmOrSkip">
        <source>Confirm your choice or skip the question.&#xd;
To delete the choice, click on &quot;Cancel&quot;.</source>
        <translation>Conferma la tua scelta o salta la domanda.&#xd;
Per annullare la scelta, clicca su &quot;Annulla&quot;.</translation>
    </message>
    <message id="TxtTimeExpiredConfirm">
        <source>Time expired. Confirm your choice or skip the question.</source>
        <translation>Tempo esaurito. Conferma la tua scelta o salta la domanda.</translation>
    </message>
    <message id="TxtValidate">
        <source>Validate</source>
        <translation>Conferma</translation>
    </message>
    <message id="TxtSkip">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="TxtCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="TxtClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="TxtSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="TxtOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TxtTestEndsIn">
        <source>THE TEST WILL END IN %s MINUTES.&#xd;
At the end, the questions not yet dealt with will be considered &quot;skipped&quot;.</source>
        <translation>IL TEST TERMINERÀ TRA %s MINUTI.&#xd;
Al termine, le domande non affrontate saranno considerate &quot;saltate&quot;.</translation>
    </message>
    <message id="TxtUpdateIntro">
        <source>The application will search for an updated version of Veltro Quizmark CLIENT on the author's WEB site.&#xd;
An active Internet connection is necessary.&#xd;
If this workstation is already connected to Veltro LAB / CLASS / TEACHER, it will be disconnected.&#xd;
Do you want to proceed?</source>
        <translation>Il programma cercherà, ora, una versione aggiornata di Veltro Quizmark CLIENT sul sito WEB dell'autore.&#xd;
È necessaria una connessione a Internet attiva.&#xd;
Se connessa, questa postazione verrà disconnessa dal server.&#xd;
Si desidera proseguire?</translation>
    </message>
    <message id="TxtUpdateNone">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) is the latest released by the author.&#xd;
No update is currently available.</source>
        <translation>La versione di Veltro Quizmark CLIENT attualmente installata (%s) è la più recente rilasciata dall'autore.&#xd;
Nessun aggiornamento è attualmente disponibile.</translation>
    </message>
    <message id="TxtUpdateAvailable">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) will be updated to the latest one released by the author (%s).&#xd;
The procedure could take a few minutes.&#xd;
To proceed click on &quot;OK&quot;, to interrupt click on &quot;Cancel&quot;.</source>
        <translation>La versione di Veltro Quizmark CLIENT attualmente installata (%s) verrà ora aggiornata all'ultima rilasciata dall'autore (%s).&#xd;
La procedura potrebbe richiedere qualche minuto.&#xd;
Per proseguire cliccare su &quot;OK&quot;, per interrompere su &quot;Annulla&quot;.</translation>
    </message>
    <message id="TxtUpdateError">
        <source>There were some problems in the update process.&#xd;
The error message is: &#xd;
%s</source>
        <translation>Si sono verificati alcuni problemi nella procedura di aggiornamento.&#xd;
Il messaggio di errore è: &#xd;
%s</translation>
    </message>
    <message id="TxtUpdateNotWhileConnected">
        <source>The update procedure is not allowed while connected to the teacher's server.</source>
        <translation>La procedura di aggiornamento non è consentita durante la connessione al server del docente.</translation>
    </message>
    <message id="TxtUpdateInfoUnreadable">
        <source>The information about the updated version of Veltro Quizmark CLIENT is not readable.&#xd;
It could be a connection issue with the author's WEB site.&#xd;
Retry the update procedure later.</source>
        <translation>Le informazioni relative alla versione aggiornata di Veltro Quizmark CLIENT non sono leggibili.&#xd;
Potrebbe essersi verificato un problema di connessione con il sito WEB dell'autore.&#xd;
Ritentare la procedura di aggiornamento più avanti.</translation>
    </message>
    <message id="TxtAccessibleTools">
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message id="TxtAccessibleLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="TxtSettingsNotSaved">
        <source>Veltro Quizmark CLIENT is not able to save the setting.&#xd;
Check the access permissions to computer folders.</source>
        <translation>Veltro Quizmark CLIENT non è in grado di salvare l'impostazione.&#xd;
Controllare i permessi di accesso alle cartelle del computer.</translation>
    </message>
    <message id="TxtDataFolderNotWritable">
        <source>Veltro Quizmark CLIENT cannot write into its data folder:&#xd;
%s&#xd;
Tests and answers cannot be saved. Close the application and check the access permissions to computer folders.</source>
        <translation>Veltro Quizmark CLIENT non può scrivere nella sua cartella dati:&#xd;
%s&#xd;
Test e risposte non possono essere salvati. Chiudere l'applicazione e controllare i permessi di accesso alle cartelle del computer.</translation>
    </message>
    <message id="TxtServerUnreachable">
        <source>%s cannot be reached. Check the address with your teacher; still trying...</source>
        <translation>%s non raggiungibile. Verifica l'indirizzo con il docente; nuovo tentativo...</translation>
    </message>
    <message id="TxtMoveKeys">
        <source>WITH THE KEYBOARD: CHOOSE AN ITEM WITH THE ARROW KEYS AND MOVE IT WITH CTRL+UP OR CTRL+DOWN.</source>
        <translation>CON LA TASTIERA: SCEGLI UN ELEMENTO CON LE FRECCE E SPOSTALO CON CTRL+SU O CTRL+GIÙ.</translation>
    </message>
    <message id="TxtFiveMinutesLeft">
        <source>Five minutes left.</source>
        <translation>Mancano cinque minuti.</translation>
    </message>
    <message id="TxtOneMinuteLeft">
        <source>One minute left.</source>
        <translation>Manca un minuto.</translation>
    </message>
    <message id="TxtQuestionTimeEnding">
        <source>%s seconds left for this question.</source>
        <translation>Restano %s secondi per questa domanda.</translation>
    </message>
    <message id="TxtTimeLeftName">
        <source>Time left: %s</source>
        <translation>Tempo rimanente: %s</translation>
    </message>
    <message id="TxtStripName">
        <source>Questions of the Test</source>
        <translation>Domande del Test</translation>
    </message>
    <message id="TxtStripCell">
        <source>Question %s, %s</source>
        <translation>Domanda %s, %s</translation>
    </message>
    <message id="TxtStripOpen">
        <source>open</source>
        <translation>aperta</translation>
    </message>
    <message id="TxtStripCurrent">
        <source>on screen</source>
        <translation>sullo schermo</translation>
    </message>
    <message id="TxtStripSkipped">
        <source>skipped</source>
        <translation>saltata</translation>
    </message>
    <message id="TxtStripConfirmed">
        <source>confirmed</source>
        <translation>confermata</translation>
    </message>
    <message id="TxtOrderingName">
        <source>Items to put in order</source>
        <translation>Elementi da ordinare</translation>
    </message>
    <message id="TxtMatchingName">
        <source>Items to match with the left column</source>
        <translation>Elementi da abbinare alla colonna di sinistra</translation>
    </message>
    <message id="TxtItemPosition">
        <source>%s, position %s of %s</source>
        <translation>%s, posizione %s di %s</translation>
    </message>
    <message id="TxtPictureName">
        <source>Picture: press Enter to enlarge it</source>
        <translation>Immagine: premi Invio per ingrandirla</translation>
    </message>
    <message id="TxtFormulaName">
        <source>Formula: %s</source>
        <translation>Formula: %s</translation>
    </message>
    <message id="TxtHighContrast">
        <source>High contrast</source>
        <translation>Alto contrasto</translation>
    </message>
    <message id="TxtTimeUsedName">
        <source>Time used: %s%</source>
        <translation>Tempo trascorso: %s%</translation>
    </message>
</context>
</TS>
